/*
 * Starts the weapon's swing when the player is near, and throws the weapon off once the monster
 * has no health left. The swing itself does no harm: the blow lands when Atk is called, which
 * looks for the player in a box at that moment, and BackPlayIdle then puts the weapon back to
 * rest.
 */
#include "minigames/RunRun3_WoodManster.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSystem2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "minigames/RunRun3_EnemyHp.h"
#include "minigames/RunnerPlayer.h"

namespace RunRun3 {

namespace {
const std::string kSwing = "木怪攻擊";
}

void WoodManster::start() { Player = engine::GameObject::find("Player"); }

void WoodManster::update() {
    engine::Animation* weapon = GetAnimation.get();
    if (const engine::GameObject* player = Player.get(); player && weapon) {
        const engine::Vector3 d = player->transform()->position() - transform()->position();
        // Without the isPlaying test the swing would be started anew on each frame the player
        // stays within 2 units.
        if (std::sqrt(d.x * d.x + d.y * d.y) < 2 && !weapon->isPlaying(kSwing)) weapon->play(kSwing);
    }
    const EnemyHp* hp = getComponent<EnemyHp>();
    if (DropDone || !hp || hp->hp > 0) return;
    DropDone = true;
    if (!weapon) return;
    // The animation must stop driving the weapon before physics takes over its movement.
    weapon->setEnabled(false);
    engine::GameObject* g = weapon->gameObject();
    // Detached so that the weapon flies on its own and does not vanish with the monster.
    g->transform()->setParent(nullptr, true);
    if (auto* body = g->getComponent<engine::Rigidbody2D>()) {
        body->setSimulated(true);
        body->addForce({300, 650});
        body->setAngularVelocity(450);
    }
    engine::destroy(g, 6);
}

void WoodManster::Atk() {
    auto& physics = engine::PhysicsSystem2D::of(*engine::Engine::current());
    const engine::Vector3 p = transform()->position();
    for (engine::Collider2D* c : physics.overlapBoxAll({p.x + addpos.x, p.y + addpos.y}, Size)) {
        if (c->gameObject()->name() != "PlayerCollider") continue;
        if (RunnerPlayer* player = c->gameObject()->getComponentInParent<RunnerPlayer>()) player->GetAtk(1);
        // The first matching collider ends the search, so one call costs the player at most one
        // hit.
        return;
    }
}

void WoodManster::BackPlayIdle() {
    if (engine::Animation* weapon = GetAnimation.get()) weapon->play("木怪武器idle");
}

void WoodManster::bind(engine::TypeBuilder<WoodManster>& type) {
    type.field("GetAnimation", &WoodManster::GetAnimation)
        .field("addpos", &WoodManster::addpos)
        .field("Size", &WoodManster::Size)
        .method("Atk", &WoodManster::Atk)
        .method("BackPlayIdle", &WoodManster::BackPlayIdle);
}

}  // namespace RunRun3
