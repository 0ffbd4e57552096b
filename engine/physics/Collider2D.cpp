/*
 * Turns a component's own shape into the description the physics world takes, and answers bounds
 * and point queries for that one collider. Enabling registers it with PhysicsSystem2D, which calls
 * describe when it attaches the collider and again at each sync to spot changes. The queries sync
 * transforms first, so they see moves made since the last step; without a collider id they return
 * a default value or false.
 */
#include "engine/physics/Collider2D.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/physics/PhysicsSystem2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace {
b2Vec2 rotate(b2Vec2 v, float degrees) {
    const float r = degrees * std::numbers::pi_v<float> / 180.0f;
    return {std::cos(r) * v.x - std::sin(r) * v.y, std::sin(r) * v.x + std::cos(r) * v.y};
}
}  // namespace

// The ids and the sent description are not copied, so the copy starts unregistered and gets its
// own when enabled.
Collider2D::Collider2D(const Collider2D& o)
    : Component(o), isTrigger(o.isTrigger), offset(o.offset), friction(o.friction), bounciness(o.bounciness) {}

// The walk starts at the object itself, so its own body wins over a parent's; disabled bodies are
// passed over.
Rigidbody2D* Collider2D::attachedRigidbody() const {
    for (Transform* t = transform(); t; t = t->parent())
        if (auto* b = t->gameObject()->getComponent<Rigidbody2D>(); b && b->enabled()) return b;
    return nullptr;
}

void Collider2D::onEnable() { PhysicsSystem2D::of(*gameObject()->engine()).addCollider(*this); }

void Collider2D::onDisable() {
    if (PhysicsSystem2D* s = PhysicsSystem2D::find(*gameObject()->engine())) s->removeCollider(*this);
}

ColliderDesc2D Collider2D::describe(const Rigidbody2D* body) const {
    ColliderDesc2D d;
    d.shape = shape();
    d.trigger = isTrigger;
    d.layer = gameObject()->layer();
    d.material = {friction, bounciness};
    const Vector3 scale = transform()->lossyScale();
    const b2Vec2 s{scale.x, scale.y};
    auto scaled = [&](b2Vec2 v) { return b2Vec2{v.x * s.x, v.y * s.y}; };
    ColliderShape2D& sh = d.shape;
    sh.offset = scaled(b2Vec2{offset.x + sh.offset.x, offset.y + sh.offset.y});
    // Absolute scale keeps a mirrored object's size from turning negative, while the offset above
    // keeps the sign and moves to the mirrored side.
    sh.size = {sh.size.x * std::fabs(s.x), sh.size.y * std::fabs(s.y)};
    sh.radius *= std::max(std::fabs(s.x), std::fabs(s.y));
    for (b2Vec2& p : sh.points) p = scaled(p);
    if (body && body->gameObject() != gameObject()) {
        // A shape on a child: placed in the body's frame.
        const Vector3 bp = body->transform()->position(), cp = transform()->position();
        const float ba = body->transform()->eulerAngles().z, ca = transform()->eulerAngles().z;
        const float rel = ca - ba;
        // The child's position is turned back by the body's angle, the offset by the difference of
        // the two. With the body at 90 degrees and the child 1 unit above it, (0, 1) becomes (1,
        // 0).
        sh.offset = rotate(b2Vec2{cp.x - bp.x, cp.y - bp.y}, -ba) + rotate(sh.offset, rel);
        sh.angleDegrees += rel;
        for (b2Vec2& p : sh.points) p = rotate(p, rel);
    }
    return d;
}

namespace {
PhysicsWorld2D* worldOf(const Collider2D& c) {
    if (c.colliderId() < 0 || !c.gameObject() || !c.gameObject()->engine()) return nullptr;
    PhysicsSystem2D* s = PhysicsSystem2D::find(*c.gameObject()->engine());
    return s ? &s->world() : nullptr;
}
}  // namespace

Vector2 Collider2D::boundsMin() const {
    PhysicsWorld2D* w = worldOf(*this);
    if (!w) return {};
    // Syncing can recreate the collider under a new id, so collider_ is read only afterwards.
    PhysicsSystem2D::find(*gameObject()->engine())->syncTransforms();
    const b2AABB box = w->colliderBounds(collider_);
    return {box.lowerBound.x, box.lowerBound.y};
}

Vector2 Collider2D::boundsMax() const {
    PhysicsWorld2D* w = worldOf(*this);
    if (!w) return {};
    PhysicsSystem2D::find(*gameObject()->engine())->syncTransforms();
    const b2AABB box = w->colliderBounds(collider_);
    return {box.upperBound.x, box.upperBound.y};
}

Vector2 Collider2D::boundsCenter() const {
    const Vector2 a = boundsMin(), b = boundsMax();
    return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

bool Collider2D::overlapPoint(Vector2 point) const {
    PhysicsWorld2D* w = worldOf(*this);
    if (!w) return false;
    PhysicsSystem2D::find(*gameObject()->engine())->syncTransforms();
    for (int id : w->overlapPointAll({point.x, point.y}, kAllLayers))
        if (id == collider_) return true;
    return false;
}

void Collider2D::bind(TypeBuilder<Collider2D>& type) {
    type.field("isTrigger", &Collider2D::isTrigger)
        .field("offset", &Collider2D::offset)
        .field("friction", &Collider2D::friction)
        .field("bounciness", &Collider2D::bounciness);
}

}  // namespace engine
