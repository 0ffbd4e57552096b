/*
 * Builds the player object from a template chosen by the member's avatar code, with a fixed
 * fallback, then hands its transform to the follow cameras. It runs in awake so that other
 * components can find the player by name in their start.
 */
#include "minigames/RunRun3_InitPlayer.h"

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "minigames/RunRun2_MainCameraMove.h"
#include "net/QelPhoton_Manager.h"

namespace RunRun3 {

void InitPlayer::awake() {
    const QelPhoton_Manager* link = QelPhoton_Manager::instance();
    // The link may be null; the fallback below covers a lookup that finds nothing.
    const std::string code = link ? link->CurrentMemberData.mbr_sys_img : std::string();
    auto prefab = engine::Resources::load<engine::Prefab>("PlayerBody/" + code);
    // An avatar code without a template still gets a player.
    if (!prefab) prefab = engine::Resources::load<engine::Prefab>("PlayerBody/A0");
    if (!prefab) return;
    engine::GameObject* player = engine::instantiate(*prefab, {1.73f, 4.6f, 0}, engine::Quaternion::identity());
    if (!player) return;
    // Lookups such as GrassMonster::start search for exactly this name.
    player->setName("Player");
    for (const auto& g : engine::Engine::current()->objects())
        if (auto* camera = g->getComponent<RunRun2::MainCameraMove>()) camera->Target = player->transform();
}

void InitPlayer::bind(engine::TypeBuilder<InitPlayer>&) {}

}  // namespace RunRun3
