#include "shell/UpdateMessage.h"

#include "engine/core/Registry.h"
#include "platform/services/Services.h"

void UpdateMessage::setBody(const std::string& text) {
    if (body) body->text = text;
}

void UpdateMessage::UpdateButtin() {
    platform::Services& services = platform::Services::current();
    const platform::PlatformKind kind = services.device.platformKind();
    if (kind == platform::PlatformKind::Android || kind == platform::PlatformKind::IPhone)
        services.links.openStorePage(kind);
}

void UpdateMessage::bind(engine::TypeBuilder<UpdateMessage>& type) {
    type.field("body", &UpdateMessage::body).method("UpdateButtin", &UpdateMessage::UpdateButtin);
}
