/*
 * Keeps the 2D components and the physics world in step, in both directions. Bodies and colliders
 * hold the world's ids, which are negative while they are not in it. Before a step or query,
 * syncTransforms pushes moved transforms and changed shapes into the world; after a step,
 * fixedUpdate writes the simulated poses back and then dispatches the contacts to listeners. World
 * colliders carry an owner key instead of a pointer, and colliderOf turns it back into a
 * component, or null when the object is gone.
 */
#include "engine/physics/PhysicsSystem2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactListener2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace {

// The slot index fills the high half and the generation the low one: slot 3 with generation 2
// gives 0x300000002. colliderOf splits it again.
std::uint64_t ownerKey(const Object& o) { return (static_cast<std::uint64_t>(o.slotIndex()) << 32) | o.generation(); }

// Angles as Box2D keeps them and as the transform shows them compare equal.
float zAngle(const Transform& t) {
    // An angle of 270 becomes -90, while 180 stays as it is.
    float a = t.eulerAngles().z;
    if (a > 180.0f) a -= 360.0f;
    return a;
}

// Exact comparison is enough, since describe computes the same floats again from unchanged inputs.
// A difference makes syncTransforms send the description anew.
bool sameShape(const ColliderDesc2D& a, const ColliderDesc2D& b) {
    auto eq = [](b2Vec2 x, b2Vec2 y) { return x.x == y.x && x.y == y.y; };
    if (a.trigger != b.trigger || a.layer != b.layer || a.material.friction != b.material.friction ||
        a.material.bounciness != b.material.bounciness || a.density != b.density)
        return false;
    const ColliderShape2D &s = a.shape, &t = b.shape;
    if (s.kind != t.kind || !eq(s.offset, t.offset) || s.angleDegrees != t.angleDegrees || !eq(s.size, t.size) ||
        s.radius != t.radius || s.capsuleVertical != t.capsuleVertical || s.points.size() != t.points.size())
        return false;
    // The lengths were found equal above, so one index serves both lists.
    for (std::size_t i = 0; i < s.points.size(); ++i)
        if (!eq(s.points[i], t.points[i])) return false;
    return true;
}

}  // namespace

PhysicsSystem2D::PhysicsSystem2D(Engine& engine) : EngineService(engine), layerNames_(kLayerCount) {
    layerNames_[0] = "Default";
    layerNames_[1] = "TransparentFX";
    layerNames_[2] = "Ignore Raycast";
    layerNames_[4] = "Water";
    layerNames_[5] = "UI";
    // The game's own layers: the runner's monsters (standing and moving) and its road.
    layerNames_[8] = "Enemy";
    layerNames_[9] = "EnemyMove";
    layerNames_[10] = "PostProcessing";
}

void PhysicsSystem2D::setLayerName(int layer, std::string name) {
    if (layer >= 0 && layer < kLayerCount) layerNames_[static_cast<std::size_t>(layer)] = std::move(name);
}

// Returns the lowest layer with that name, or -1. An empty name is refused because it would match
// the layers that have no name.
int PhysicsSystem2D::nameToLayer(std::string_view name) const {
    for (std::size_t i = 0; i < layerNames_.size(); ++i)
        if (!name.empty() && layerNames_[i] == name) return static_cast<int>(i);
    return -1;
}

// Unknown names add no bit, so a list of nothing else gives 0. With the names set in the
// constructor, "Default" and "Water" give 1 | 16 = 17.
std::uint32_t PhysicsSystem2D::layerMask(std::initializer_list<std::string_view> names) const {
    std::uint32_t mask = 0;
    for (std::string_view n : names)
        if (int l = nameToLayer(n); l >= 0) mask |= 1u << l;
    return mask;
}

Collider2D* PhysicsSystem2D::colliderOf(std::uint64_t owner) {
    const auto slot = static_cast<std::uint32_t>(owner >> 32);
    const auto generation = static_cast<std::uint32_t>(owner & 0xFFFFFFFFu);
    const auto& slots = detail::slots();
    // Slot 0 and slots past the end name no object, and another generation means the slot no
    // longer holds the object the key was made for.
    if (slot == 0 || slot >= slots.size() || slots[slot].generation != generation) return nullptr;
    return dynamic_cast<Collider2D*>(slots[slot].object);
}

void PhysicsSystem2D::addBody(Rigidbody2D& b) {
    if (b.body_ >= 0) return;
    BodyDesc2D d;
    d.type = b.type();
    const Vector3 p = b.transform()->position();
    d.position = {p.x, p.y};
    d.angleDegrees = zAngle(*b.transform());
    d.mass = b.mass;
    d.gravityScale = b.gravityScale;
    d.constraints = static_cast<unsigned>(b.constraints);
    d.simulated = b.simulated;
    b.body_ = world_.createBody(d);
    // Recording the starting pose keeps the next sync from taking it for a move.
    b.syncedPosition_ = p;
    b.syncedAngle_ = d.angleDegrees;
    bodies_.emplace_back(&b);
    // Colliders below it that stood on their own now belong to it.
    for (const Ref<Collider2D>& c : colliders_)
        if (c && c->collider_ >= 0 && c->attachedRigidbody() == &b) {
            removeCollider(*c);
            attach(*c);
        }
}

void PhysicsSystem2D::removeBody(Rigidbody2D& b) {
    if (b.body_ < 0) return;
    const int body = b.body_;
    // Cleared before the colliders are attached again below, since attach passes over a body with
    // a negative id.
    b.body_ = -1;
    std::erase(bodies_, Ref<Rigidbody2D>(&b));
    for (const Ref<Collider2D>& c : colliders_)
        if (c && c->bodyId_ == body) {
            world_.destroyCollider(c->collider_);
            c->collider_ = c->bodyId_ = -1;
        }
    world_.destroyBody(body);
    // Each freed collider goes to a registered body that attachedRigidbody finds, or to a static
    // body of its own.
    for (const Ref<Collider2D>& c : colliders_)
        if (c && c->collider_ < 0) attach(*c);
}

// Creates the world collider on the body that attachedRigidbody finds or, when there is none or it
// has no id, on a static body made for this collider. ownBody_ is set only in the second case,
// which tells removeCollider whether there is a body to destroy with it.
void PhysicsSystem2D::attach(Collider2D& c) {
    Rigidbody2D* body = c.attachedRigidbody();
    if (body && body->body_ < 0) body = nullptr;
    if (body) {
        c.bodyId_ = body->body_;
    } else {
        BodyDesc2D d;
        d.type = BodyType2D::Static;
        const Vector3 p = c.transform()->position();
        d.position = {p.x, p.y};
        d.angleDegrees = zAngle(*c.transform());
        c.ownBody_ = c.bodyId_ = world_.createBody(d);
    }
    // The description is kept so that syncTransforms can tell later whether anything changed.
    c.sent_ = c.describe(body);
    c.collider_ = world_.createCollider(c.bodyId_, c.sent_, ownerKey(c), c.transform()->position().z);
}

void PhysicsSystem2D::addCollider(Collider2D& c) {
    if (c.collider_ >= 0) return;
    if (std::find(colliders_.begin(), colliders_.end(), Ref<Collider2D>(&c)) == colliders_.end())
        colliders_.emplace_back(&c);
    attach(c);
}

// Frees the world collider and then the static body made for it, if there is one. A rigid body
// that carries the collider stays.
void PhysicsSystem2D::removeCollider(Collider2D& c) {
    if (c.collider_ >= 0) world_.destroyCollider(c.collider_);
    if (c.ownBody_ >= 0) world_.destroyBody(c.ownBody_);
    // Its partners hear the exit now, while the collider can still be named.
    dispatch(world_.takePending());
    c.collider_ = c.ownBody_ = c.bodyId_ = -1;
    std::erase(colliders_, Ref<Collider2D>(&c));
}

// Brings the world up to date with the components, bodies before colliders. Empty Refs are dropped
// first because both loops dereference theirs.
void PhysicsSystem2D::syncTransforms() {
    std::erase_if(bodies_, [](const Ref<Rigidbody2D>& r) { return !r; });
    std::erase_if(colliders_, [](const Ref<Collider2D>& r) { return !r; });
    for (const Ref<Rigidbody2D>& r : bodies_) {
        Rigidbody2D& b = *r;
        const Vector3 p = b.transform()->position();
        const float a = zAngle(*b.transform());
        // fixedUpdate records the poses it writes, so a difference here means that something else
        // moved the object. The body is then placed anew and woken, so that a sleeping one reacts
        // to the move.
        if (p.x != b.syncedPosition_.x || p.y != b.syncedPosition_.y || a != b.syncedAngle_) {
            world_.setTransform(b.body_, {p.x, p.y}, a);
            world_.setAwake(b.body_, true);
        }
        b.syncedPosition_ = p;
        b.syncedAngle_ = a;
    }
    // A copy is walked because removeCollider and addCollider change colliders_.
    for (const Ref<Collider2D>& r : std::vector<Ref<Collider2D>>(colliders_)) {
        Collider2D& c = *r;
        Rigidbody2D* body = c.attachedRigidbody();
        if (body && body->body_ < 0) body = nullptr;
        // A carried collider has ownBody_ -1. If body 7 carried it and is now disabled with no
        // other above, -1 is compared with 7 and the collider is rebuilt; a free one that gains
        // body 7 compares 7 with its static body's id.
        if ((body ? body->body_ : c.ownBody_) != c.bodyId_) {  // it gained or lost its body
            removeCollider(c);
            addCollider(c);
            continue;
        }
        if (!body) {
            const Vector3 p = c.transform()->position();
            const b2Vec2 at = world_.position(c.ownBody_);
            const float a = zAngle(*c.transform());
            // The angle gets a tolerance, since one read back from the world need not equal the
            // value set to the last bit.
            if (p.x != at.x || p.y != at.y || std::fabs(a - world_.angleDegrees(c.ownBody_)) > 1e-4f)
                world_.setTransform(c.ownBody_, {p.x, p.y}, a);
        }
        // The fields are plain members that report no change, so the description is rebuilt and
        // compared at each sync.
        ColliderDesc2D d = c.describe(body);
        if (!sameShape(d, c.sent_)) {
            world_.setColliderDesc(c.collider_, d);
            c.sent_ = std::move(d);
        }
        world_.setColliderZ(c.collider_, c.transform()->position().z);
    }
}

// The order is fixed: push transforms, simulate, write poses back, then dispatch, so that
// listeners find the objects where the step left them.
void PhysicsSystem2D::fixedUpdate(double step) {
    syncTransforms();
    const std::vector<ContactEvent2D> events = world_.step(static_cast<float>(step));
    for (const Ref<Rigidbody2D>& r : bodies_) {
        Rigidbody2D* b = r.get();
        if (!b || b->type() == BodyType2D::Static) continue;
        const b2Vec2 p = world_.position(b->body_);
        Transform& t = *b->transform();
        const Vector3 was = t.position();
        // The world simulates only x and y, so the object keeps its depth; likewise only the z
        // angle is replaced below.
        t.setPosition({p.x, p.y, was.z});
        Vector3 euler = t.eulerAngles();
        euler.z = world_.angleDegrees(b->body_);
        t.setEulerAngles(euler);
        // Read back from the transform instead of taken from the world: conversion through parents
        // and Euler angles may alter the floats, and the next sync would take that for a move.
        b->syncedPosition_ = t.position();
        b->syncedAngle_ = zAngle(t);
    }
    dispatch(events);
}

// Delivers each event to both sides. Owners are looked up per event because a listener called
// earlier may have destroyed one; an event with a side missing is dropped.
void PhysicsSystem2D::dispatch(const std::vector<ContactEvent2D>& events) {
    for (const ContactEvent2D& e : events) {
        Collider2D* a = colliderOf(e.ownerA);
        Collider2D* b = colliderOf(e.ownerB);
        if (!a || !b) continue;
        auto deliver = [&](Collider2D& self, Collider2D& other, Vector2 relative) {
            Collision2D c{&other, other.attachedRigidbody(), &self, relative, {e.point.x, e.point.y}};
            std::vector<GameObject*> objects{self.gameObject()};
            if (Rigidbody2D* body = self.attachedRigidbody(); body && body->gameObject() != self.gameObject())
                objects.push_back(body->gameObject());
            for (GameObject* g : objects) {
                // Listeners are gathered before the first is called, so a call that adds or
                // removes components cannot upset the walk over the object's list.
                std::vector<ContactListener2D*> listeners;
                for (const auto& comp : g->components())
                    if (auto* l = dynamic_cast<ContactListener2D*>(comp.get())) listeners.push_back(l);
                for (ContactListener2D* l : listeners) {
                    if (e.trigger) {
                        if (e.phase == ContactPhase2D::Enter)
                            l->onTriggerEnter2D(other);
                        else if (e.phase == ContactPhase2D::Stay)
                            l->onTriggerStay2D(other);
                        else
                            l->onTriggerExit2D(other);
                    } else {
                        if (e.phase == ContactPhase2D::Enter)
                            l->onCollisionEnter2D(c);
                        else if (e.phase == ContactPhase2D::Stay)
                            l->onCollisionStay2D(c);
                        else
                            l->onCollisionExit2D(c);
                    }
                }
            }
        };
        const Vector2 rel{e.relativeVelocity.x, e.relativeVelocity.y};
        deliver(*a, *b, rel);
        // The event's velocity is B's relative to A, so the second side gets it negated: (3, 0)
        // told to A is (-3, 0) for B. Both owners are looked up again because A's listeners may
        // have destroyed either.
        if (colliderOf(e.ownerA) && colliderOf(e.ownerB)) deliver(*b, *a, rel * -1.0f);
    }
}

// A miss gives a default result. On a hit, collider is still null if the owner key no longer
// resolves.
RaycastHit2DInfo PhysicsSystem2D::convert(const RaycastHit2D& hit) const {
    RaycastHit2DInfo out;
    if (!hit) return out;
    out.collider = colliderOf(hit.owner);
    out.point = {hit.point.x, hit.point.y};
    out.normal = {hit.normal.x, hit.normal.y};
    out.distance = hit.distance;
    return out;
}

RaycastHit2DInfo PhysicsSystem2D::raycast(Vector2 origin, Vector2 direction, float distance, std::uint32_t mask) {
    syncTransforms();
    return convert(world_.raycast({origin.x, origin.y}, {direction.x, direction.y}, distance, mask));
}

std::vector<RaycastHit2DInfo> PhysicsSystem2D::raycastAll(Vector2 origin, Vector2 direction, float distance,
                                                          std::uint32_t mask) {
    syncTransforms();
    std::vector<RaycastHit2DInfo> out;
    for (const RaycastHit2D& h : world_.raycastAll({origin.x, origin.y}, {direction.x, direction.y}, distance, mask))
        out.push_back(convert(h));
    return out;
}

Collider2D* PhysicsSystem2D::overlapPoint(Vector2 point, std::uint32_t mask) {
    syncTransforms();
    const int id = world_.overlapPoint({point.x, point.y}, mask);
    // The world answers with a collider id, negative for none, which leads to the component
    // through its owner key.
    return id < 0 ? nullptr : colliderOf(world_.colliderOwner(id));
}

// Results keep the world's order, and a collider whose owner does not resolve is entered as null.
std::vector<Collider2D*> PhysicsSystem2D::overlapCircleAll(Vector2 center, float radius, std::uint32_t mask) {
    syncTransforms();
    std::vector<Collider2D*> out;
    for (int id : world_.overlapCircleAll({center.x, center.y}, radius, mask))
        out.push_back(colliderOf(world_.colliderOwner(id)));
    return out;
}

std::vector<Collider2D*> PhysicsSystem2D::overlapBoxAll(Vector2 center, Vector2 size, float angle, std::uint32_t mask) {
    syncTransforms();
    std::vector<Collider2D*> out;
    for (int id : world_.overlapBoxAll({center.x, center.y}, {size.x, size.y}, angle, mask))
        out.push_back(colliderOf(world_.colliderOwner(id)));
    return out;
}

// Passes the ray with its z parts, unlike the planar queries above; attach and syncTransforms give
// the world each collider's z as well.
RaycastHit2DInfo PhysicsSystem2D::getRayIntersection(Vector3 origin, Vector3 direction, float maxDistance,
                                                     std::uint32_t mask) {
    syncTransforms();
    const float o[3] = {origin.x, origin.y, origin.z};
    const float d[3] = {direction.x, direction.y, direction.z};
    return convert(world_.rayIntersection(o, d, maxDistance, mask));
}

}  // namespace engine
