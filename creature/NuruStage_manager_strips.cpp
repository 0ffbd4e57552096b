/*
 * Hands the stage panel to the shared strip helpers, which do the work. NuruClick() also passes
 * InitSkin, and replaces colon only when an object comes back.
 */
#include "creature/NuruStage_manager.h"
#include "creature/StageStrips.h"
#include "engine/core/GameObject.h"

void NuruStage_manager::ins_prop() { creature::buildItemStrip(panel(), true); }

void NuruStage_manager::desProp() { creature::clearItemHolder(panel()); }

void NuruStage_manager::open_prop_ui() { creature::openPropBag(panel(), bookmark); }

void NuruStage_manager::NuruClick() {
    if (engine::GameObject* made = creature::slideSkinStrip(panel(), InitSkin)) colon = made;
}
