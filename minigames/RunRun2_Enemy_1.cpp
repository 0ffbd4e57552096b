/*
 * Runs a two-state loop in update. In idle it waits for AtkTime, then draws a lead and changes to
 * atk, where the body is driven forward until that lead is reached. It then stops, returns to idle
 * with a new AtkTime and starts the attack. An attack ends in shoot, either through jumpShot or
 * through Grass_InsAtk and Wood_InsAtk, which the animator's state behaviour calls back.
 * GetCollider is on while it stands and MoveCollider while it runs.
 */
#include "minigames/RunRun2_Enemy_1.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSystem2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "minigames/RunRun3_EnemyHp.h"

namespace RunRun2 {

namespace {
float now() { return static_cast<float>(engine::Time::time()); }
}  // namespace

void Enemy_1::start() {
    GetPlayer = engine::GameObject::find("Player");
    // Only the first wait uses WaitAtkMin and WaitAtkMax; later ones are drawn from 3 to 6 s in
    // update.
    AtkTime = now() + engine::Random::shared().range(WaitAtkMin, WaitAtkMax);
    if (!rig.get()) rig = getComponent<engine::Rigidbody2D>();
    if (!GetCollider.get()) GetCollider = getComponent<engine::Collider2D>();
}

void Enemy_1::update() {
    const RunRun3::EnemyHp* hp = getComponent<RunRun3::EnemyHp>();
    // An enemy without an EnemyHp skips this test and keeps running and shooting. For a dead one
    // the return also keeps new attacks from starting.
    if (hp && hp->hp <= 0) {
        if (engine::Collider2D* moving = MoveCollider.get()) engine::destroy(moving->gameObject());
        return;
    }
    const engine::GameObject* player = GetPlayer.get();
    engine::Rigidbody2D* body = rig.get();
    if (!player || !body) return;
    if (Mode == Status::idle) {
        if (AtkTime >= now()) return;
        // Drawn once per run, so the goal does not jump about from frame to frame. The code below
        // goes on in the same frame.
        TargetDis = engine::Random::shared().range(6.0f, 12.0f);
        Mode = Status::atk;
    }
    // Positive when the enemy is ahead. With the player at 10, the enemy at 15 and a TargetDis of
    // 8, Dis is 5 and the run goes on until the lead is 8.
    Dis = transform()->position().x - player->transform()->position().x;
    if (Dis < TargetDis) {
        // Set again each frame to hold the running speed, while the vertical speed is left to
        // physics.
        body->setVelocity({Rigve.x, body->velocity().y});
        if (engine::Collider2D* c = GetCollider.get()) c->setEnabled(false);
        if (engine::Collider2D* c = MoveCollider.get()) c->setEnabled(true);
        return;
    }
    if (engine::Collider2D* c = GetCollider.get()) c->setEnabled(true);
    if (engine::Collider2D* c = MoveCollider.get()) c->setEnabled(false);
    body->setVelocity({0, 0});
    // An enemy that already has its lead when the wait ends comes here in the same frame and
    // attacks without running.
    Mode = Status::idle;
    AtkTime = now() + engine::Random::shared().range(3.0f, 6.0f);
    // With an animator the shot comes later, from the attack state; firing here as well would
    // shoot twice.
    if (auto* animator = getComponentInChildren<engine::Animator>())
        animator->setTrigger("Atk");
    else
        startRoutine(jumpShot());
}

// Holds the shot while the body still rises, and sends it upward only after firing. The body is
// looked up anew after each wait, as it may be gone.
engine::Routine Enemy_1::jumpShot() {
    while (rig.get() && rig->velocity().y > 0) co_await engine::nextFrame();
    shoot(0);
    if (engine::Rigidbody2D* body = rig.get()) body->setVelocity({0, 10});
}

// `dy` is taken off the height, so a positive value lowers the shot. It starts one unit to the
// left, the side the player is on when the enemy leads, and keeps its template's rotation.
void Enemy_1::shoot(float dy) {
    const engine::GameObject* shot = AtkObj.get();
    if (!shot) return;
    const engine::Vector3 p = transform()->position();
    if (engine::GameObject* copy =
            engine::instantiate(*shot, {p.x - 1, p.y - dy, p.z}, shot->transform()->rotation())) {
        // The template may be inactive, so the copy is switched on explicitly.
        copy->setActive(true);
        engine::destroy(copy, 10);
    }
}

void Enemy_1::Grass_InsAtk() { shoot(0); }

void Enemy_1::Wood_InsAtk() { startRoutine(volley()); }

engine::Routine Enemy_1::volley() {
    for (int i = 0; i < 3; ++i) {
        shoot(engine::Random::shared().range(-0.5f, 0.5f));
        // No wait follows the last shot: the three leave at about 0, 0.2 and 0.4 s, each at its
        // own random height.
        if (i < 2) co_await engine::waitSeconds(0.2);
    }
}

void Enemy_1::onCollisionEnter2D(const engine::Collision2D& c) {
    (void)c;
    engine::Rigidbody2D* body = rig.get();
    const engine::GameObject* dust = JumpDownEffect.get();
    if (!body || !dust) return;
    auto& physics = engine::PhysicsSystem2D::of(*engine::Engine::current());
    const engine::Vector3 p = transform()->position();
    // Looks up to 5 units straight down, on the "PostProcessing" layer only, for the point where
    // the dust is put.
    auto hit = physics.raycast({p.x, p.y}, {0, -1}, 5, physics.layerMask({"PostProcessing"}));
    // A sideways speed means the enemy is running, and then a contact raises no dust.
    if (!hit || body->velocity().x != 0) return;
    if (engine::GameObject* copy =
            engine::instantiate(*dust, {hit.point.x, hit.point.y, 0}, engine::Quaternion::identity())) {
        copy->setActive(true);
        engine::destroy(copy, 3);
    }
}

void Enemy_1::bind(engine::TypeBuilder<Enemy_1>& type) {
    // AtkTime, GetPlayer, Dis, TargetDis and Mode are not registered, as they are run state that
    // start and update keep.
    type.field("AtkObj", &Enemy_1::AtkObj)
        .field("rig", &Enemy_1::rig)
        .field("Rigve", &Enemy_1::Rigve)
        .field("JumpDownEffect", &Enemy_1::JumpDownEffect)
        .field("GetCollider", &Enemy_1::GetCollider)
        .field("MoveCollider", &Enemy_1::MoveCollider)
        .field("WaitAtkMin", &Enemy_1::WaitAtkMin)
        .field("WaitAtkMax", &Enemy_1::WaitAtkMax)
        .method("Grass_InsAtk", &Enemy_1::Grass_InsAtk)
        .method("Wood_InsAtk", &Enemy_1::Wood_InsAtk);
}

}  // namespace RunRun2
