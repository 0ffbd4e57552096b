/*
 * Turns a click on the close control into the catalogue's closing sequence. The parts to close are
 * looked up on the parent object, and any that is absent is skipped.
 */
#include "economy/FCT_UpTitle.h"

#include "economy/FalseComeTrueGift.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventTrigger.h"
#include "ui/animation_evnt.h"
#include "ui/lerp_move_ani_public.h"

void FCT_UpTitle::start() {
    engine::EventTrigger* trigger = Close.get();
    if (!trigger) return;
    // The callback holds a reference instead of a bare this, so a click arriving after the title
    // bar is gone does nothing.
    engine::Ref<FCT_UpTitle> self(this);
    trigger->add(engine::EventTriggerType::PointerClick, [self](engine::PointerEventData& d) {
        if (FCT_UpTitle* t = self.get()) t->CloseBut(d);
    });
}

void FCT_UpTitle::CloseBut(engine::PointerEventData&) {
    engine::Transform* parent = transform()->parent();
    if (!parent) return;
    if (auto* slide = parent->gameObject()->getComponent<lerp_move_ani_public>()) {
        slide->set_go_move();
        slide->UI_lv_judge();
    }
    // Sets the strip's target back to 0, the first card's position.
    if (auto* catalogue = parent->gameObject()->getComponent<FalseComeTrueGift>()) catalogue->setTargetPos();
    if (auto* hub = parent->gameObject()->getComponentInChildren<animation_evnt>(true)) {
        hub->FalseComeTrueExit();
        hub->GiftSetPos();
    }
}

void FCT_UpTitle::bind(engine::TypeBuilder<FCT_UpTitle>& type) { type.field("Close", &FCT_UpTitle::Close); }
