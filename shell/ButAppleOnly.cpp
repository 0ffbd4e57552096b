#include "shell/ButAppleOnly.h"

#include "engine/GameObject.h"
#include "platform/Services.h"

void ButAppleOnly::start() {
    if (platform::Services::current().device.platformKind() != platform::PlatformKind::IPhone)
        gameObject()->setActive(false);
}
