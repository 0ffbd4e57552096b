/*
 * Looks up the box and the input at start unless they are already set, then blanks the texts while
 * the box is not out.
 */
#include "shell/NameChange.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"

void NameChange::start() {
    if (!GetBox) GetBox = getComponent<BoxMsgJump>();
    if (!GetInput) GetInput = gameObject()->getComponentInChildren<engine::InputField>(true);
}

void NameChange::update() {
    const BoxMsgJump* box = GetBox.get();
    // Without a box this does not return, so the texts are cleared on each update.
    if (box && box->JumpOut) return;
    if (engine::InputField* input = GetInput.get(); input && !input->text.empty()) input->setText("");
    if (engine::Text* t = RepeatText.get()) t->text.clear();
}

void NameChange::bind(engine::TypeBuilder<NameChange>& type) {
    type.field("GetBox", &NameChange::GetBox)
        .field("GetInput", &NameChange::GetInput)
        .field("RepeatText", &NameChange::RepeatText);
}
