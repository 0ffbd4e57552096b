/*
 * Throws a shot with a random push and then moves and turns it every frame. start and the Test
 * switch share throwBody, and subclasses adjust the throw through throwSpin and can recognise
 * ground contacts with isGround.
 */
#include "minigames/RunRun2_ThrownAtk.h"

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSystem2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace RunRun2 {

void ThrownAtk::throwBody(float hMin, float hMax, float vMin, float vMax, float spin, bool stop) {
    auto* body = getComponent<engine::Rigidbody2D>();
    if (!body) return;
    engine::Random& random = engine::Random::shared();
    // Stopping first makes the arc depend on the drawn push alone. The Test throw passes false and
    // adds its push to the current motion.
    if (stop) body->setVelocity({0, 0});
    // Drawn on its own line so the horizontal value clearly comes before the vertical one.
    const float h = random.range(hMin, hMax);
    body->addForce({h, random.range(vMin, vMax)});
    body->setAngularVelocity(spin);
}

void ThrownAtk::start() {
    if (UseRig) throwBody(LeftRigMin, LeftRigMax, UpRigMin, UpRigMax, throwSpin(), true);
}

void ThrownAtk::update() {
    const float dt = static_cast<float>(engine::Time::deltaTime());
    engine::Transform* t = transform();
    t->setPosition(t->position() + engine::Vector3{speed * dt, 0, 0});
    if (Test) {
        Test = false;
        // Uses its own fixed ranges and spin, not the fields or throwSpin.
        throwBody(-300, -200, 550, 700, 150, false);
    }
    const engine::Vector3 e = t->localEulerAngles();
    // This turn is added on top of the spin given to the body by throwBody.
    t->setLocalEulerAngles({e.x, e.y, e.z + RotaSpeed * dt});
}

bool ThrownAtk::isGround(const engine::Collision2D& c) const {
    // Ground is whatever lies on the layer with this name; a contact without a collider doesn't
    // count.
    const int ground = engine::PhysicsSystem2D::of(*engine::Engine::current()).nameToLayer("PostProcessing");
    return c.other && c.other->gameObject()->layer() == ground;
}

void ThrownAtk::bind(engine::TypeBuilder<ThrownAtk>& type) {
    type.field("speed", &ThrownAtk::speed)
        .field("DMG", &ThrownAtk::DMG)
        .field("UseRig", &ThrownAtk::UseRig)
        .field("BoomEffect", &ThrownAtk::BoomEffect)
        .field("RotaSpeed", &ThrownAtk::RotaSpeed)
        .field("LeftRigMin", &ThrownAtk::LeftRigMin)
        .field("LeftRigMax", &ThrownAtk::LeftRigMax)
        .field("UpRigMin", &ThrownAtk::UpRigMin)
        .field("UpRigMax", &ThrownAtk::UpRigMax)
        .field("Test", &ThrownAtk::Test);
}

}  // namespace RunRun2
