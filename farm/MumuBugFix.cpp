/*
 * Polls the scene by name until the creature turns up, then gives it a pointer to this component,
 * through which setOrders can be called.
 */
#include "farm/MumuBugFix.h"

#include "engine/core/Registry.h"
#include "farm/mumu_1.h"
#include "state/HubContext.h"

void MumuBugFix::start() { GetMask = getComponent<engine::SpriteMask>(); }

void MumuBugFix::update() {
    if (Mumuobj) return;
    const float clock = HubContext::clock();
    if (clock < CheckTime) return;
    // Moved on before the lookup, so a miss also waits: a failed search at clock 12 is repeated
    // from 17 on.
    CheckTime = clock + 5;
    engine::GameObject* sprite = engine::GameObject::find("mumu_1");
    engine::Transform* parent = sprite ? sprite->transform()->parent() : nullptr;
    if (!parent) return;
    Mumuobj = parent->gameObject();
    if (auto* creature = parent->gameObject()->getComponent<mumu_1>()) creature->GetMumuBugFix = this;
}

void MumuBugFix::setOrders(int spriteOrder) {
    if (engine::SpriteMask* mask = GetMask.get()) {
        mask->frontSortingOrder = spriteOrder + 1;
        mask->backSortingOrder = spriteOrder - 1;
    }
}

void MumuBugFix::bind(engine::TypeBuilder<MumuBugFix>& type) { type.field("GetMask", &MumuBugFix::GetMask); }
