/*
 * Connects a component's physics settings to a body held in the 2D physics world. Settings such as
 * mass are kept in fields and forwarded to the body when there is one, while velocity, forces and
 * sleep state go straight to the world and are not stored here. Access to the body goes through
 * world(), which gives null until a body exists, so calls made before that are harmless. Enabling
 * the component registers it with the physics system and disabling it removes it again.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/physics/PhysicsSystem2D.h"

namespace engine {

namespace {
b2Vec2 b2(Vector2 v) { return {v.x, v.y}; }
}  // namespace

// Copies the settings but not body_ or the synced pose, so a copy starts at body_ -1 and never
// shares the source's body.
Rigidbody2D::Rigidbody2D(const Rigidbody2D& o)
    : Component(o),
      bodyType(o.bodyType),
      mass(o.mass),
      gravityScale(o.gravityScale),
      constraints(o.constraints),
      simulated(o.simulated) {}

PhysicsWorld2D* Rigidbody2D::world() const {
    // The body index is tested first, so a component without a body does not look up the physics
    // system.
    if (body_ < 0 || !gameObject() || !gameObject()->engine()) return nullptr;
    PhysicsSystem2D* s = PhysicsSystem2D::find(*gameObject()->engine());
    return s ? &s->world() : nullptr;
}

void Rigidbody2D::onEnable() { PhysicsSystem2D::of(*gameObject()->engine()).addBody(*this); }

void Rigidbody2D::onDisable() {
    // find can give null, and then there is nothing to remove from.
    if (PhysicsSystem2D* s = PhysicsSystem2D::find(*gameObject()->engine())) s->removeBody(*this);
}

// Writing a public field directly changes nothing in the world; this sends the five settings over
// together.
void Rigidbody2D::push() {
    PhysicsWorld2D* w = world();
    if (!w) return;
    w->setBodyType(body_, type());
    w->setMass(body_, mass);
    w->setGravityScale(body_, gravityScale);
    w->setConstraints(body_, static_cast<unsigned>(constraints));
    w->setSimulated(body_, simulated);
}

void Rigidbody2D::setType(BodyType2D t) {
    // The field is written even without a body, so the choice is kept for a later push.
    bodyType = static_cast<int>(t);
    if (PhysicsWorld2D* w = world()) w->setBodyType(body_, t);
}
Vector2 Rigidbody2D::velocity() const {
    PhysicsWorld2D* w = world();
    if (!w) return {};
    const b2Vec2 v = w->velocity(body_);
    return {v.x, v.y};
}
void Rigidbody2D::setVelocity(Vector2 v) {
    // Without a body the velocity is dropped, since no field holds it.
    if (PhysicsWorld2D* w = world()) w->setVelocity(body_, b2(v));
}
float Rigidbody2D::angularVelocity() const { return world() ? world()->angularVelocity(body_) : 0.0f; }
void Rigidbody2D::setAngularVelocity(float dps) {
    if (PhysicsWorld2D* w = world()) w->setAngularVelocity(body_, dps);
}
void Rigidbody2D::setMass(float m) {
    mass = m;
    if (PhysicsWorld2D* w = world()) w->setMass(body_, m);
}
void Rigidbody2D::setGravityScale(float s) {
    gravityScale = s;
    if (PhysicsWorld2D* w = world()) w->setGravityScale(body_, s);
}
void Rigidbody2D::setConstraints(unsigned c) {
    constraints = static_cast<int>(c);
    if (PhysicsWorld2D* w = world()) w->setConstraints(body_, c);
}
void Rigidbody2D::setFreezeRotation(bool frozen) {
    // Sets or clears the rotation flag alone and keeps the other constraint bits, then lets
    // setConstraints store and forward the result.
    setConstraints(frozen ? (static_cast<unsigned>(constraints) | kFreezeRotation)
                          : (static_cast<unsigned>(constraints) & ~kFreezeRotation));
}
void Rigidbody2D::setSimulated(bool s) {
    simulated = s;
    if (PhysicsWorld2D* w = world()) w->setSimulated(body_, s);
}
void Rigidbody2D::addForce(Vector2 f, ForceMode2D mode) {
    PhysicsWorld2D* w = world();
    if (!w) return;
    if (mode == ForceMode2D::Impulse)
        w->addImpulse(body_, b2(f));
    else
        w->addForce(body_, b2(f));
}
void Rigidbody2D::addTorque(float t) {
    if (PhysicsWorld2D* w = world()) w->addTorque(body_, t);
}
bool Rigidbody2D::isAwake() const { return world() && world()->awake(body_); }
void Rigidbody2D::wakeUp() {
    if (PhysicsWorld2D* w = world()) w->setAwake(body_, true);
}
void Rigidbody2D::sleep() {
    if (PhysicsWorld2D* w = world()) w->setAwake(body_, false);
}
Vector2 Rigidbody2D::position() const {
    PhysicsWorld2D* w = world();
    // A zero vector also stands for having no body; bodyId() tells the two cases apart.
    if (!w) return {};
    const b2Vec2 p = w->position(body_);
    return {p.x, p.y};
}

void Rigidbody2D::bind(TypeBuilder<Rigidbody2D>& type) {
    type.field("bodyType", &Rigidbody2D::bodyType)
        .field("mass", &Rigidbody2D::mass)
        .field("gravityScale", &Rigidbody2D::gravityScale)
        .field("constraints", &Rigidbody2D::constraints)
        .field("simulated", &Rigidbody2D::simulated);
}

}  // namespace engine
