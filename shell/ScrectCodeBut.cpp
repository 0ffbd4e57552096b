/*
 * Shows and hides its own object and passes the typed text to the link. An accepted code sets the
 * flag in the local member record, closes the box and raises the shared message window, whose
 * confirm is set to restart.
 */
#include "shell/ScrectCodeBut.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/ui/InputField.h"
#include "net/QelPhoton_Manager.h"
#include "state/HubContext.h"
#include "ui/ui_message_manager.h"

void ScrectCodeBut::Open() { gameObject()->setActive(true); }

void ScrectCodeBut::Close() {
    if (engine::InputField* input = Input.get()) input->setText("");
    gameObject()->setActive(false);
}

void ScrectCodeBut::SendCode() {
    engine::InputField* input = Input.get();
    QelPhoton_Manager* link = QelPhoton_Manager::instance();
    // With nothing typed or no link, the box stays open and the text is left alone.
    if (!input || input->text.empty() || !link) return;
    const bool accepted = link->SendScretCode(input->text);
    // Cleared for a refused code too, so the box stays open and empty for another try.
    input->setText("");
    if (!accepted) return;
    link->CurrentMemberData.mbr_gift2_order2 = 1;
    Close();
    engine::GameObject* box = engine::GameObject::find("ui_message_manager");
    auto* manager = box ? box->getComponent<ui_message_manager>() : nullptr;
    // The code is already accepted by now; without the window only the notice is lost.
    if (!manager) return;
    manager->setMessageText(kOpened);
    manager->setConfirmShown(true);
    manager->setCancel(false);
    manager->setTouchProMode(kRestart);
    manager->call_message();
}

void ScrectCodeBut::bind(engine::TypeBuilder<ScrectCodeBut>& type) {
    type.field("Input", &ScrectCodeBut::Input)
        .method("Open", &ScrectCodeBut::Open)
        .method("SendCode", &ScrectCodeBut::SendCode)
        .method("Close", &ScrectCodeBut::Close);
}
