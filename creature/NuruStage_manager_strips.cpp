#include "creature/NuruStage_manager.h"
#include "creature/StageStrips.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace {

engine::GameObject* panelOf(engine::Component& c) {
    engine::Transform* parent = c.transform()->parent();
    return parent ? parent->gameObject() : c.gameObject();
}

}  // namespace

void NuruStage_manager::ins_prop() { creature::buildItemStrip(panelOf(*this), true); }

void NuruStage_manager::desProp() { creature::clearItemHolder(panelOf(*this)); }

void NuruStage_manager::open_prop_ui() { creature::openPropBag(bookmark); }

void NuruStage_manager::NuruClick() {
    if (engine::GameObject* made = creature::slideSkinStrip(panelOf(*this), InitSkin)) colon = made;
}
