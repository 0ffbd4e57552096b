/*
 * Counts presses and, depending on a member flag and the platform, opens the linked box.
 */
#include "shell/ScrectButton.h"

#include "engine/core/Registry.h"
#include "net/QelPhoton_Manager.h"
#include "platform/services/Services.h"
#include "shell/ScrectCodeBut.h"
#include "state/HubContext.h"

namespace {

// The link's record takes precedence; the hub's serves only when there is no link.
Member_DataInfo& member() {
    QelPhoton_Manager* link = QelPhoton_Manager::instance();
    return link ? link->CurrentMemberData : HubContext::member();
}

}  // namespace

void ScrectButton::ButtonPerss() {
    const bool on = member().mbr_gift2_order2 == 1;
    // With the flag on, Android does not even count the press; elsewhere it counts but opens
    // nothing.
    if (on && platform::Services::current().device.platformKind() == platform::PlatformKind::Android) return;
    ++PerssCount;
    if (!on && PerssCount >= kPresses)
        if (ScrectCodeBut* box = CodeBox.get()) box->Open();
}

void ScrectButton::bind(engine::TypeBuilder<ScrectButton>& type) {
    type.field("PerssCount", &ScrectButton::PerssCount)
        .field("CodeBox", &ScrectButton::CodeBox)
        .method("ButtonPerss", &ScrectButton::ButtonPerss);
}
