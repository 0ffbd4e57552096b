/*
 * Shows the notice in two halves, open() after a short delay and ButtonClick() on closing, which
 * share IsAlreadyOpen, the record of whether the screen mask was on beforehand. SetMassk makes
 * both halves leave the mask and its canvas order alone. Message has to be set before start(),
 * which copies it into Body.
 */
#include "ui/Message_Pub.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "ui/SceneObjects.h"
#include "ui/go_die_in_3ss.h"
#include "ui/save_last_ui.h"

void Message_Pub::start() {
    block_massk_can = engine::GameObject::find("block_massk_can");
    if (engine::GameObject* can = block_massk_can.get())
        if (auto* c = can->getComponent<engine::Canvas>()) MassckConOrder = c->sortingOrder;
    if (engine::Text* t = Body.get()) t->text = Message;
    button_ = getComponent<button_ani_public>();
    startRoutine(open());
}

// The mask image is expected on the first child of the canvas object; the result is null when the
// canvas, the child or the image is missing.
engine::Image* Message_Pub::maskOfCanvas() const {
    engine::GameObject* can = block_massk_can.get();
    engine::Transform* first = can ? can->transform()->child(0) : nullptr;
    return first ? first->gameObject()->getComponent<engine::Image>() : nullptr;
}

engine::Routine Message_Pub::open() {
    co_await engine::waitSeconds(0.2);
    if (button_ani_public* b = button_.get()) {
        b->o_size = {1, 1, 1};
        // IsOnOpen skips only this call; the mask below is still raised.
        if (!IsOnOpen) b->touch_pro();
    }
    if (!SetMassk && block_massk_can) {
        if (engine::Image* mask = maskOfCanvas()) {
            // Must be read before the next line switches the mask on, or it would be true every
            // time.
            IsAlreadyOpen = mask->enabled();
            mask->setEnabled(true);
        }
        if (auto* c = block_massk_can->getComponent<engine::Canvas>()) c->sortingOrder = 1090;
    }
}

void Message_Pub::ButtonClick() {
    if (button_ani_public* b = button_.get()) b->touch_pro();
    gameObject()->addComponent<go_die_in_3ss>();
    if (!SetMassk && block_massk_can) {
        // The mask stays on if it was on before this notice or if save_last_ui still counts an
        // open window, for example lv 1.
        if (!IsAlreadyOpen && save_last_ui::lv == 0)
            if (engine::Image* mask = maskOfCanvas()) mask->setEnabled(false);
        if (auto* c = block_massk_can->getComponent<engine::Canvas>()) c->sortingOrder = ui::kIdleMaskOrder;
    }
}

void Message_Pub::bind(engine::TypeBuilder<Message_Pub>& type) {
    type.field("Message", &Message_Pub::Message)
        .field("Body", &Message_Pub::Body)
        .field("SetMassk", &Message_Pub::SetMassk)
        .field("IsOnOpen", &Message_Pub::IsOnOpen)
        .method("ButtonClick", &Message_Pub::ButtonClick);
}
