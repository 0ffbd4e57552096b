/*
 * Runs its hand-over once per component, since done_ stays set through later activations.
 */
#include "social/ModeButAdd.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "social/InMail.h"

void ModeButAdd::onEnable() {
    if (done_) return;
    // Set before the search, so a layout without an InMail above it is not searched again.
    done_ = true;
    auto* opened = gameObject()->getComponentInParent<InMail>();
    if (!opened) return;
    engine::Transform* button = transform()->find("Button");
    opened->BottonGet = button ? button->gameObject() : nullptr;
    if (opened->WorkCode) opened->WorkCodeAdd();
}

void ModeButAdd::bind(engine::TypeBuilder<ModeButAdd>&) {}
