/*
 * Connects the close control to the window's slide: start registers the click handler, and
 * CloseBut looks for the slide on the direct parent, doing nothing if there is no parent or slide.
 */
#include "social/Mail_UpTitle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventTrigger.h"
#include "ui/lerp_move_ani_public.h"

void Mail_UpTitle::start() {
    engine::EventTrigger* trigger = Close.get();
    if (!trigger) return;
    // The handler holds a Ref, not this, so a click after the title is destroyed does nothing.
    engine::Ref<Mail_UpTitle> self(this);
    trigger->add(engine::EventTriggerType::PointerClick, [self](engine::PointerEventData&) {
        if (Mail_UpTitle* title = self.get()) title->CloseBut();
    });
}

void Mail_UpTitle::CloseBut() {
    engine::Transform* parent = transform()->parent();
    auto* slide = parent ? parent->gameObject()->getComponent<lerp_move_ani_public>() : nullptr;
    if (slide) slide->CloseButPro();
}

void Mail_UpTitle::bind(engine::TypeBuilder<Mail_UpTitle>& type) {
    type.field("Close", &Mail_UpTitle::Close).method("CloseBut", &Mail_UpTitle::CloseBut);
}
