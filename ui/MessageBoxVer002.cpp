/*
 * Copies BlackMassk beside the box at start and moves the box inside that copy, so one delayed
 * destroy covers both. Each update ties the copy's image to the box's JumpOut flag, and
 * CancelBut() calls SwichJumpOut() and schedules the removal.
 */
#include "ui/MessageBoxVer002.h"

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Registry.h"
#include "engine/ui/Image.h"

void MessageBoxVer002::start() {
    if (engine::GameObject* dim = BlackMassk.get()) {
        // The copy goes under the box's current parent, so it must be made before the box is moved
        // into it.
        engine::GameObject* copy = engine::instantiate(*dim, transform()->parent());
        if (copy) {
            // An inactive copy would hide the box inside it as well.
            copy->setActive(true);
            transform()->setParent(copy->transform());
            ColonObj = copy;
        }
    }
    GetBoxMsg = getComponent<BoxMsgJump>();
    // ShowText is read only here, so the caller has to set it before start() runs.
    if (engine::Text* t = GetText.get()) t->text = ShowText;
}

void MessageBoxVer002::update() {
    engine::GameObject* dim = ColonObj.get();
    BoxMsgJump* box = GetBoxMsg.get();
    if (dim && box)
        if (auto* img = dim->getComponent<engine::Image>()) img->setEnabled(box->JumpOut);
}

void MessageBoxVer002::CancelBut() {
    if (BoxMsgJump* box = GetBoxMsg.get()) box->SwichJumpOut();
    if (engine::GameObject* dim = ColonObj.get()) {
        if (auto* img = dim->getComponent<engine::Image>()) img->setEnabled(false);
        engine::destroy(dim, 1.2);
    } else {
        // Without a dimming copy the box is its own root and is destroyed directly.
        engine::destroy(gameObject(), 1.2);
    }
}

void MessageBoxVer002::bind(engine::TypeBuilder<MessageBoxVer002>& type) {
    type.field("ShowText", &MessageBoxVer002::ShowText)
        .field("GetText", &MessageBoxVer002::GetText)
        .field("Cancel", &MessageBoxVer002::Cancel)
        .field("ButtonTrigger", &MessageBoxVer002::ButtonTrigger)
        .field("BlackMassk", &MessageBoxVer002::BlackMassk)
        .method("CancelBut", &MessageBoxVer002::CancelBut);
}
