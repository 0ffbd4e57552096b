/*
 * Adds a time limit and a player hit to the thrown shot. Both collision callbacks lead to
 * touchPlayer, which ignores everything but the player, may leave a burst behind and then removes
 * the shot. The burst is a separate object with its own timers, so it outlives the shot.
 */
#include "minigames/RunRun2_AtkItemMove.h"

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "minigames/RunnerPlayer.h"

namespace RunRun2 {

namespace {

// Prefers the body's object, since the collider touched may sit on a child that has another name.
const engine::GameObject* otherObject(const engine::Collision2D& c) {
    if (c.otherBody) return c.otherBody->gameObject();
    return c.other ? c.other->gameObject() : nullptr;
}

}  // namespace

void AtkItemMove::start() {
    ThrownAtk::start();
    engine::destroy(gameObject(), 15);
}

void AtkItemMove::touchPlayer(const engine::Collision2D& c) {
    const engine::GameObject* other = otherObject(c);
    // Enter and stay can both report the same touch, so a shot already on its way out must not
    // burst twice.
    if (!other || other->name() != "Player" || gameObject()->isBeingDestroyed()) return;
    const RunRun3::RunnerPlayer* player = RunRun3::RunnerPlayer::on(other);
    // A block or an unset BoomEffect skips only the burst; the shot is used up either way.
    if (player && !player->isBlocking() && BoomEffect.get()) {
        engine::GameObject* burst =
            engine::instantiate(*BoomEffect, transform()->position(), engine::Quaternion::identity());
        if (burst) {
            burst->setActive(true);
            burst->setName("EnemyAtk");
            // The circle's object goes after 0.3 s, while the rest of the burst may show for 3 s.
            if (auto* circle = burst->getComponentInChildren<engine::CircleCollider2D>())
                engine::destroy(circle->gameObject(), 0.3);
            engine::destroy(burst, 3);
        }
    }
    engine::destroy(gameObject());
}

void AtkItemMove::onCollisionEnter2D(const engine::Collision2D& c) { touchPlayer(c); }

void AtkItemMove::onCollisionStay2D(const engine::Collision2D& c) { touchPlayer(c); }

void AtkItemMove::bind(engine::TypeBuilder<AtkItemMove>& type) { type.inherit(&ThrownAtk::bind); }

}  // namespace RunRun2
