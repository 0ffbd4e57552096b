/*
 * Rolls a monster along by its spin and lifts it when rays to the left find ground ahead. The
 * first contact with the player or a banana sets Hit, which ends the rolling for good and makes it
 * stand up. HitOnMove(), also called by EnemyHp, throws a copy of the hat as well, and that copy
 * gets an EnemyHp of its own to hurt other monsters.
 */
#include "minigames/RunRun3_CopperMonster.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/TweenSystem.h"
#include "minigames/RunRun3_EnemyHp.h"
#include "minigames/RunnerPlayer.h"

namespace RunRun3 {

namespace {

// A hit at exactly (0, 0) counts as none.
bool found(const engine::RaycastHit2DInfo& hit) { return hit && !(hit.point.x == 0 && hit.point.y == 0); }

// The object a contact names: the other side's body when it has one, else its collider's.
const engine::GameObject* otherObject(const engine::Collision2D& c) {
    if (c.otherBody) return c.otherBody->gameObject();
    return c.other ? c.other->gameObject() : nullptr;
}

void setCollider(const engine::Ref<engine::Collider2D>& c, bool on) {
    if (engine::Collider2D* collider = c.get()) collider->setEnabled(on);
}

}  // namespace

void CopperMonster::start() {
    rig = getComponent<engine::Rigidbody2D>();
    if (engine::Rigidbody2D* body = rig.get()) body->setAngularVelocity(600);
}

void CopperMonster::update() {
    engine::Rigidbody2D* body = rig.get();
    if (Hit || !body) return;
    // Set again each frame, so that friction and contacts cannot wear the roll down.
    body->setAngularVelocity(600);
    auto& physics = engine::PhysicsSystem2D::of(*engine::Engine::current());
    const std::uint32_t ground = physics.layerMask({"PostProcessing"});
    const engine::Vector3 p = transform()->position();
    ray2 = physics.raycast({p.x, p.y - 0.5f}, {-1, 0}, 3, ground);
    ray = physics.raycast({p.x, p.y}, {-1, 0}, 3, ground);
    ray3 = physics.raycast({p.x, p.y + 0.5f}, {-1, 0}, 3, ground);
    // Without any hit the target stays the monster itself, which gives an angle of 0 and no lift.
    engine::Vector2 target{p.x, p.y};
    if (found(ray3))
        target = ray3.point;
    else if (found(ray))
        target = ray.point;
    else if (found(ray2))
        target = ray2.point;
    // The rays point left, so 180 is level. A top hit 1 unit away gives 153.4, which is 26.6 off
    // level, and lifts; at 0.4 units it is 51.3 off and does not.
    const float a = std::atan2(target.y - p.y, target.x - p.x) * 57.29578f;
    if (a != 0 && a != 180 && 180 - std::fabs(a) < 45) {
        const engine::Vector2 v = body->velocity();
        body->setVelocity({v.x, v.y + Upspeed});
    }
}

void CopperMonster::standUp() {
    engine::Transform* t = transform();
    float z = t->localEulerAngles().z;
    // Brings 350 to -10, so the turn to 0 takes 10 degrees instead of 350.
    if (z > 180) z -= 360;
    t->setLocalEulerAngles({0, 0, z});
    engine::TweenSystem::of(*engine::Engine::current()).rotate(*t, {0, 0, 0}, 0.3f);
    const EnemyHp* hp = getComponent<EnemyHp>();
    // EnemyHp lowers hp before it calls HitOnMove(), so a monster just brought to 0 is not frozen
    // and can spin away.
    if (engine::Rigidbody2D* body = rig.get(); body && hp && hp->hp > 0) body->setFreezeRotation(true);
    setCollider(collider1, true);
    setCollider(collider2, false);
}

void CopperMonster::onCollisionEnter2D(const engine::Collision2D& c) {
    const engine::GameObject* other = otherObject(c);
    if (!other || Hit) return;
    if (other->name() == "Player") {
        // Hit also blocks HitOnMove() from here on, so a monster that has bumped the player keeps
        // its hat.
        Hit = true;
        if (RunnerPlayer* player = RunnerPlayer::on(other)) player->GetAtk(1);
        if (engine::Rigidbody2D* body = rig.get()) body->addForce({300, 600});
        standUp();
    } else if ((c.other && c.other->gameObject()->compareTag("Banana")) || other->compareTag("Banana")) {
        HitOnMove();
    }
}

void CopperMonster::HitOnMove() {
    if (Hit) return;
    Hit = true;
    standUp();
    engine::GameObject* h = hat.get();
    if (!h) return;
    h->setActive(false);
    // The copy has no parent, so it needs the hat's world scale as its local scale.
    const engine::Vector3 scale = h->transform()->lossyScale();
    engine::GameObject* copy =
        engine::instantiate(*h, transform()->position() + engine::Vector3{1, 0, 0}, engine::Quaternion::identity());
    if (!copy) return;
    copy->transform()->setLocalScale(scale);
    if (auto* body = copy->getComponent<engine::Rigidbody2D>()) body->setSimulated(true);
    copy->setActive(true);
    auto* thrown = copy->addComponent<EnemyHp>();
    // Sets dead, so update() does not break the hat as a fresh kill; as kind None it hurts
    // monsters while BumpCount is above 0.
    thrown->IsLittleGiz();
    thrown->BumpCount = 1;
    thrown->startRoutine(throwHat(copy, HatForce));
}

// On the hat itself, so the throw goes on when the monster is gone first. Until its collider
// turns solid the hat's shape is a trigger: a body without a shape does not move.
engine::Routine CopperMonster::throwHat(engine::Ref<engine::GameObject> copy, engine::Vector2 force) {
    co_await engine::nextFrame();
    if (engine::GameObject* g = copy.get()) {
        if (auto* body = g->getComponent<engine::Rigidbody2D>()) {
            body->addForce(force);
            body->setAngularVelocity(600);
        }
    }
    // The reference is looked up anew after each wait, as the hat may be gone by then.
    co_await engine::waitSeconds(0.2);
    if (engine::GameObject* g = copy.get()) {
        if (auto* hp = g->getComponent<EnemyHp>()) hp->GetHit = false;
        if (auto* c = g->getComponent<engine::Collider2D>()) {
            c->isTrigger = false;
            c->setEnabled(true);
        }
    }
}

void CopperMonster::bind(engine::TypeBuilder<CopperMonster>& type) {
    type.field("hat", &CopperMonster::hat)
        .field("HatForce", &CopperMonster::HatForce)
        .field("collider1", &CopperMonster::collider1)
        .field("collider2", &CopperMonster::collider2)
        .field("Upspeed", &CopperMonster::Upspeed)
        .method("HitOnMove", &CopperMonster::HitOnMove);
}

}  // namespace RunRun3
