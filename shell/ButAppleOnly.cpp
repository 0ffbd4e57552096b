/*
 * The platform is read once, in start, and a mismatch deactivates the whole object.
 */
#include "shell/ButAppleOnly.h"

#include "engine/core/GameObject.h"
#include "platform/services/Services.h"

void ButAppleOnly::start() {
    if (platform::Services::current().device.platformKind() != platform::PlatformKind::IPhone)
        gameObject()->setActive(false);
}
