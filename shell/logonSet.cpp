#include "shell/logonSet.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "platform/services/Services.h"

void logonSet::start() {
    if (AndoidUI) AndoidUI->setActive(false);
    if (IosUI) IosUI->setActive(false);
    const platform::PlatformKind kind = platform::Services::current().device.platformKind();
    if (kind == platform::PlatformKind::Android || GetMode == Mode::android) {
        if (AndoidUI) AndoidUI->setActive(true);
    } else if (kind == platform::PlatformKind::IPhone || GetMode == Mode::apple) {
        if (IosUI) IosUI->setActive(true);
    }
}

void logonSet::bind(engine::TypeBuilder<logonSet>& type) {
    type.field("AndoidUI", &logonSet::AndoidUI).field("IosUI", &logonSet::IosUI).field("GetMode", &logonSet::GetMode);
}
