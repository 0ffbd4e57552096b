/*
 * Wraps a Box2D world behind integer ids for bodies and colliders, turning one collider into
 * several fixtures where its shape needs them. Each fixture carries its collider's id, and through
 * that id the contact callbacks, the filter and the queries find their way back to the collider
 * slot. Touching fixtures are counted per collider pair, so a pair enters once and exits once
 * however many fixtures meet. Reports raised outside a step wait in a pending list that the next
 * step, or takePending, hands out. Mass and frozen position axes are kept here and imposed on
 * Box2D, which recomputes the one and knows nothing of the other.
 */
#include "engine/physics/PhysicsWorld2D.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;
// Caps ray length, so that even an infinite distance gives Box2D a finite end point.
constexpr float kLongestRay = 100000.0f;

// The switch has no default case, so a compiler can warn when a new body type is left out; Dynamic
// leaves the switch and shares the final return.
b2BodyType toBox2d(BodyType2D t) {
    switch (t) {
        case BodyType2D::Kinematic:
            return b2_kinematicBody;
        case BodyType2D::Static:
            return b2_staticBody;
        case BodyType2D::Dynamic:
            break;
    }
    return b2_dynamicBody;
}

BodyType2D fromBox2d(b2BodyType t) {
    if (t == b2_kinematicBody) return BodyType2D::Kinematic;
    if (t == b2_staticBody) return BodyType2D::Static;
    return BodyType2D::Dynamic;
}

// Turns counter-clockwise for positive angles: (1, 0) by a quarter turn gives (0, 1).
b2Vec2 rotate(b2Vec2 v, float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

// A convex polygon Box2D accepts: 3..8 distinct points with some area.
bool usablePolygon(const std::vector<b2Vec2>& pts) {
    if (pts.size() < 3 || pts.size() > b2_maxPolygonVertices) return false;
    float area = 0.0f;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        const b2Vec2& p = pts[i];
        const b2Vec2& q = pts[(i + 1) % pts.size()];
        // The sum is twice the signed area, for example 2 for a unit square. Its sign depends on
        // the winding, so the test below takes the absolute value and accepts both directions.
        area += p.x * q.y - q.x * p.y;
    }
    return std::fabs(area) > 4.0f * b2_linearSlop * b2_linearSlop;
}

// The shapes one collider is made of; the polygon shapes own their points.
std::vector<std::unique_ptr<b2Shape>> shapesFor(const ColliderShape2D& s) {
    std::vector<std::unique_ptr<b2Shape>> out;
    const float angle = s.angleDegrees * kDegToRad;
    auto box = [&](b2Vec2 center, float w, float h) {
        // A side within Box2D's slop gives no shape at all, so a collider can end up with no
        // fixtures; passes() then keeps it out of the queries.
        if (w <= b2_linearSlop || h <= b2_linearSlop) return;
        auto p = std::make_unique<b2PolygonShape>();
        p->SetAsBox(w * 0.5f, h * 0.5f, center, angle);
        out.push_back(std::move(p));
    };
    auto circle = [&](b2Vec2 center, float r) {
        if (r <= 0.0f) return;
        auto c = std::make_unique<b2CircleShape>();
        c->m_p = center;
        c->m_radius = r;
        out.push_back(std::move(c));
    };
    switch (s.kind) {
        case ShapeKind2D::Box:
            box(s.offset, std::fabs(s.size.x), std::fabs(s.size.y));
            break;
        case ShapeKind2D::Circle:
            circle(s.offset, std::fabs(s.radius));
            break;
        case ShapeKind2D::Capsule: {
            const float w = std::fabs(s.size.x), h = std::fabs(s.size.y);
            const float across = s.capsuleVertical ? w : h;
            const float along = s.capsuleVertical ? h : w;
            const float r = across * 0.5f;
            // A capsule is a box with a circle at both ends. For a vertical size of 1 x 3, r is
            // 0.5 and half is 1.5 - 0.5 = 1, giving a 1 x 2 box and circles 1 above and 1 below
            // the offset. When the long side is no longer than the other, half becomes 0 and a
            // single circle remains.
            const float half = std::max(0.0f, along * 0.5f - r);
            // The circles' centres must be turned by hand, as the angle given to SetAsBox turns
            // only the box.
            const b2Vec2 axis = rotate(s.capsuleVertical ? b2Vec2(0.0f, half) : b2Vec2(half, 0.0f), angle);
            if (half > 0.0f) {
                box(s.offset, s.capsuleVertical ? across : 2.0f * half, s.capsuleVertical ? 2.0f * half : across);
                circle(s.offset + axis, r);
                circle(s.offset - axis, r);
            } else {
                circle(s.offset, r);
            }
            break;
        }
        case ShapeKind2D::Edge:
            // An open chain: n points give at most n - 1 segments, and the last is not joined to
            // the first. Writing i + 1 < size, not i < size - 1, keeps an empty list from wrapping
            // round to a huge count.
            for (std::size_t i = 0; i + 1 < s.points.size(); ++i) {
                const b2Vec2 a = s.offset + rotate(s.points[i], angle);
                const b2Vec2 b = s.offset + rotate(s.points[i + 1], angle);
                // Skips segments too short for Box2D to handle as an edge.
                if (b2DistanceSquared(a, b) <= b2_linearSlop * b2_linearSlop) continue;
                auto e = std::make_unique<b2EdgeShape>();
                e->SetTwoSided(a, b);
                out.push_back(std::move(e));
            }
            break;
        case ShapeKind2D::Polygon: {
            std::vector<b2Vec2> pts;
            for (const b2Vec2& p : s.points) pts.push_back(s.offset + rotate(p, angle));
            if (usablePolygon(pts)) {
                auto p = std::make_unique<b2PolygonShape>();
                p->Set(pts.data(), static_cast<int32>(pts.size()));
                out.push_back(std::move(p));
            } else if (pts.size() > b2_maxPolygonVertices) {
                // Larger outlines become a fan of triangles around their centre.
                b2Vec2 c{0.0f, 0.0f};
                for (const b2Vec2& p : pts) c += p;
                c *= 1.0f / static_cast<float>(pts.size());
                // The modulo closes the fan: with 10 points the last triangle joins points 9 and
                // 0. Triangles with almost no area, as from points in line with the centre, are
                // left out.
                for (std::size_t i = 0; i < pts.size(); ++i) {
                    std::vector<b2Vec2> tri{c, pts[i], pts[(i + 1) % pts.size()]};
                    if (!usablePolygon(tri)) continue;
                    auto p = std::make_unique<b2PolygonShape>();
                    p->Set(tri.data(), 3);
                    out.push_back(std::move(p));
                }
            }
            break;
        }
    }
    return out;
}

}  // namespace

// Passes Box2D's contact callbacks on to the private methods of the world. They arrive during
// Step, but also while fixtures are destroyed or bodies disabled between steps.
class PhysicsWorld2D::Listener : public b2ContactListener {
public:
    explicit Listener(PhysicsWorld2D& w) : w_(w) {}
    void BeginContact(b2Contact* c) override { w_.beginContact(c); }
    void EndContact(b2Contact* c) override { w_.endContact(c); }

private:
    PhysicsWorld2D& w_;
};

// Takes the place of Box2D's own category and mask filter, so the layer matrix alone decides which
// colliders of different bodies may touch, triggers included. Query masks are a separate matter,
// handled by passes().
class PhysicsWorld2D::Filter : public b2ContactFilter {
public:
    explicit Filter(PhysicsWorld2D& w) : w_(w) {}
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        // The user data is an index, not a pointer, since colliders_ may move its elements as it
        // grows.
        const Collider& ca = w_.colliders_[a->GetUserData().pointer];
        const Collider& cb = w_.colliders_[b->GetUserData().pointer];
        if (ca.body == cb.body) return false;
        return w_.layersCollide(ca.desc.layer, cb.desc.layer);
    }

private:
    PhysicsWorld2D& w_;
};

PhysicsWorld2D::PhysicsWorld2D(b2Vec2 gravity)
    : world_(std::make_unique<b2World>(gravity)),
      listener_(std::make_unique<Listener>(*this)),
      filter_(std::make_unique<Filter>(*this)) {
    // All bits set means that all layer pairs collide at first.
    std::fill(std::begin(matrix_), std::end(matrix_), kAllLayers);
    world_->SetContactListener(listener_.get());
    world_->SetContactFilter(filter_.get());
}

PhysicsWorld2D::~PhysicsWorld2D() {
    // No reports while the world is torn down.
    world_->SetContactListener(nullptr);
}

void PhysicsWorld2D::setGravity(b2Vec2 g) { world_->SetGravity(g); }
b2Vec2 PhysicsWorld2D::gravity() const { return world_->GetGravity(); }

void PhysicsWorld2D::setLayerCollision(int a, int b, bool collide) {
    if (a < 0 || b < 0 || a >= kLayerCount || b >= kLayerCount) return;
    if (collide) {
        // Both halves are written so the matrix stays symmetric, which lets layersCollide read one
        // row only. For layers 3 and 5 this sets bit 5 of row 3 and bit 3 of row 5.
        matrix_[a] |= 1u << b;
        matrix_[b] |= 1u << a;
    } else {
        matrix_[a] &= ~(1u << b);
        matrix_[b] &= ~(1u << a);
    }
    // Box2D asks the filter only when a contact is created or flagged. Refilter makes it ask again
    // in the next step, so a touching pair that may no longer collide ends there with an exit
    // report.
    for (const Collider& c : colliders_)
        for (b2Fixture* f : c.fixtures) f->Refilter();
}

bool PhysicsWorld2D::layersCollide(int a, int b) const {
    if (a < 0 || b < 0 || a >= kLayerCount || b >= kLayerCount) return false;
    return (matrix_[a] >> b) & 1u;
}

// Throws std::out_of_range for an id outside the list, negative ones included. A freed slot is
// still in range but its b2 is null, so the id must belong to a live body.
PhysicsWorld2D::Body& PhysicsWorld2D::bodyRef(int body) { return bodies_.at(static_cast<std::size_t>(body)); }
const PhysicsWorld2D::Body& PhysicsWorld2D::bodyRef(int body) const {
    return bodies_.at(static_cast<std::size_t>(body));
}

int PhysicsWorld2D::createBody(const BodyDesc2D& desc) {
    b2BodyDef def;
    def.type = toBox2d(desc.type);
    def.position = desc.position;
    def.angle = desc.angleDegrees * kDegToRad;
    def.gravityScale = desc.gravityScale;
    // Only the rotation constraint has a counterpart in Box2D; frozen positions are enforced by
    // step().
    def.fixedRotation = (desc.constraints & kFreezeRotation) != 0;
    def.enabled = desc.simulated;
    int id;
    // Freed ids are reused, latest first, so an id kept after destroyBody may later name another
    // body.
    if (!freeBodies_.empty()) {
        id = freeBodies_.back();
        freeBodies_.pop_back();
    } else {
        id = static_cast<int>(bodies_.size());
        bodies_.emplace_back();
    }
    Body& b = bodies_[static_cast<std::size_t>(id)];
    // Clears whatever the slot held before; a new slot may also have moved the other bodies, so a
    // Body reference must not be kept across this call.
    b = Body{};
    b.b2 = world_->CreateBody(&def);
    b.mass = desc.mass > 0.0f ? desc.mass : 1.0f;
    b.constraints = desc.constraints;
    b.held = desc.position;
    return id;
}

void PhysicsWorld2D::destroyBody(int body) {
    if (!bodyExists(body)) return;
    Body& b = bodyRef(body);
    // Iterates over a copy, because destroyCollider erases from b.colliders. The colliders go
    // first, while their owners and the Box2D body still exist, so that exit reports can name both
    // sides.
    for (int c : std::vector<int>(b.colliders)) destroyCollider(c);
    world_->DestroyBody(b.b2);
    // The null b2 marks the slot as free; a second destroyBody then returns early and cannot put
    // the id on the free list twice.
    b = Body{};
    freeBodies_.push_back(body);
}

bool PhysicsWorld2D::bodyExists(int body) const {
    return body >= 0 && static_cast<std::size_t>(body) < bodies_.size() &&
           bodies_[static_cast<std::size_t>(body)].b2 != nullptr;
}

b2Body* PhysicsWorld2D::box2dBody(int body) const { return bodyRef(body).b2; }

void PhysicsWorld2D::setBodyType(int body, BodyType2D type) {
    Body& b = bodyRef(body);
    // SetType recomputes the mass from the shapes, so the given mass has to be put back
    // afterwards. A real change of type also drops the body's contacts: the exits wait in
    // pending_, and pairs still touching enter again in the next step.
    b.b2->SetType(toBox2d(type));
    applyMass(b);
}
BodyType2D PhysicsWorld2D::bodyType(int body) const { return fromBox2d(bodyRef(body).b2->GetType()); }

void PhysicsWorld2D::setTransform(int body, b2Vec2 position, float angleDegrees) {
    Body& b = bodyRef(body);
    b.b2->SetTransform(position, angleDegrees * kDegToRad);
    // Moves the anchor of the frozen axes too; otherwise the next step would pull the body back to
    // its old place.
    b.held = position;
}
b2Vec2 PhysicsWorld2D::position(int body) const { return bodyRef(body).b2->GetPosition(); }
float PhysicsWorld2D::angleDegrees(int body) const { return bodyRef(body).b2->GetAngle() * kRadToDeg; }

void PhysicsWorld2D::setVelocity(int body, b2Vec2 v) { bodyRef(body).b2->SetLinearVelocity(v); }
b2Vec2 PhysicsWorld2D::velocity(int body) const { return bodyRef(body).b2->GetLinearVelocity(); }
void PhysicsWorld2D::setAngularVelocity(int body, float dps) {
    Body& b = bodyRef(body);
    // Box2D's fixed rotation stops torques and contacts from turning a body but not a velocity set
    // directly, hence this check.
    if (b.constraints & kFreezeRotation) return;
    b.b2->SetAngularVelocity(dps * kDegToRad);
}
float PhysicsWorld2D::angularVelocity(int body) const { return bodyRef(body).b2->GetAngularVelocity() * kRadToDeg; }
void PhysicsWorld2D::setGravityScale(int body, float s) { bodyRef(body).b2->SetGravityScale(s); }
float PhysicsWorld2D::gravityScale(int body) const { return bodyRef(body).b2->GetGravityScale(); }

void PhysicsWorld2D::setMass(int body, float m) {
    Body& b = bodyRef(body);
    b.mass = m > 0.0f ? m : 1.0f;
    applyMass(b);
}
float PhysicsWorld2D::mass(int body) const { return bodyRef(body).mass; }

void PhysicsWorld2D::setConstraints(int body, unsigned c) {
    Body& b = bodyRef(body);
    b.constraints = c;
    // Axes frozen in mid-motion hold the position the body has now, not the one it was created at.
    b.held = b.b2->GetPosition();
    // This call recomputes the mass as well, so applyMass must follow it.
    b.b2->SetFixedRotation((c & kFreezeRotation) != 0);
    applyMass(b);
}
unsigned PhysicsWorld2D::constraints(int body) const { return bodyRef(body).constraints; }

// Disabling a body destroys its contacts, so touching pairs get exit reports in pending_ at once,
// not during a step.
void PhysicsWorld2D::setSimulated(int body, bool s) { bodyRef(body).b2->SetEnabled(s); }
bool PhysicsWorld2D::simulated(int body) const { return bodyRef(body).b2->IsEnabled(); }
void PhysicsWorld2D::setAwake(int body, bool a) { bodyRef(body).b2->SetAwake(a); }
bool PhysicsWorld2D::awake(int body) const { return bodyRef(body).b2->IsAwake(); }

// The true argument wakes the body: Box2D drops forces and impulses given to a sleeping one.
void PhysicsWorld2D::addForce(int body, b2Vec2 f) { bodyRef(body).b2->ApplyForceToCenter(f, true); }
void PhysicsWorld2D::addImpulse(int body, b2Vec2 i) { bodyRef(body).b2->ApplyLinearImpulseToCenter(i, true); }
void PhysicsWorld2D::addTorque(int body, float t) { bodyRef(body).b2->ApplyTorque(t, true); }

// The body keeps the mass it was given whatever its shapes; the rotational
// inertia follows the shapes, scaled to that mass.
void PhysicsWorld2D::applyMass(Body& b) {
    if (b.b2->GetType() != b2_dynamicBody) return;
    // Starts again from the shapes, so that repeated calls never scale an inertia that was already
    // scaled.
    b.b2->ResetMassData();
    b2MassData md;
    b.b2->GetMassData(&md);
    const float computed = md.mass;
    // With a given mass of 10 and shapes weighing 4 with inertia 2, the inertia becomes 2 * 10 / 4
    // = 5. Only the ratio matters, so the overlap of a capsule's box and circles adds nothing to
    // the body's mass. Shapes without mass, such as edges, would divide by zero; their body gets
    // its centre at its origin and no inertia.
    if (computed > 0.0f) {
        md.I = md.I * (b.mass / computed);
    } else {
        md.center.SetZero();
        md.I = 0.0f;
    }
    md.mass = b.mass;
    if (b.b2->IsFixedRotation()) md.I = 0.0f;
    b.b2->SetMassData(&md);
}

int PhysicsWorld2D::createCollider(int body, const ColliderDesc2D& desc, std::uint64_t owner, float z) {
    // This reference stays valid below, since only colliders_ can grow here, not bodies_.
    Body& b = bodyRef(body);
    int id;
    if (!freeColliders_.empty()) {
        id = freeColliders_.back();
        freeColliders_.pop_back();
    } else {
        id = static_cast<int>(colliders_.size());
        colliders_.emplace_back();
    }
    Collider& c = colliders_[static_cast<std::size_t>(id)];
    c = Collider{};
    c.body = body;
    c.alive = true;
    c.owner = owner;
    c.z = z;
    c.desc = desc;
    b.colliders.push_back(id);
    // Runs last because it reads the body and description just stored in the slot.
    buildFixtures(id);
    return id;
}

void PhysicsWorld2D::destroyCollider(int collider) {
    if (!colliderExists(collider)) return;
    // Must come before the slot is reset: destroying fixtures calls endContact, which reads the
    // owner from the slot.
    clearFixtures(collider);
    Collider& c = colliders_[static_cast<std::size_t>(collider)];
    Body& b = bodyRef(c.body);
    b.colliders.erase(std::remove(b.colliders.begin(), b.colliders.end(), collider), b.colliders.end());
    // Removing fixtures can make Box2D recompute the mass from those left, so the given mass is
    // restored.
    applyMass(b);
    c = Collider{};
    freeColliders_.push_back(collider);
}

bool PhysicsWorld2D::colliderExists(int collider) const {
    return collider >= 0 && static_cast<std::size_t>(collider) < colliders_.size() &&
           colliders_[static_cast<std::size_t>(collider)].alive;
}

void PhysicsWorld2D::setColliderEnabled(int collider, bool enabled) {
    Collider& c = colliders_.at(static_cast<std::size_t>(collider));
    // Without this check, enabling twice would build a second set of fixtures on the body.
    if (c.enabled == enabled) return;
    c.enabled = enabled;
    if (enabled)
        buildFixtures(collider);
    else
        clearFixtures(collider);
}
bool PhysicsWorld2D::colliderEnabled(int collider) const {
    return colliders_.at(static_cast<std::size_t>(collider)).enabled;
}

void PhysicsWorld2D::setColliderDesc(int collider, const ColliderDesc2D& desc) {
    Collider& c = colliders_.at(static_cast<std::size_t>(collider));
    c.desc = desc;
    // A disabled collider only stores the description; its fixtures are built from it when it is
    // enabled.
    if (!c.enabled) return;
    // Shapes are replaced rather than edited, so a touching pair gets an exit now and a fresh
    // enter in the next step if the new shapes still touch.
    clearFixtures(collider);
    buildFixtures(collider);
}
const ColliderDesc2D& PhysicsWorld2D::colliderDesc(int collider) const {
    return colliders_.at(static_cast<std::size_t>(collider)).desc;
}
void PhysicsWorld2D::setColliderZ(int collider, float z) { colliders_.at(static_cast<std::size_t>(collider)).z = z; }
int PhysicsWorld2D::colliderBody(int collider) const { return colliders_.at(static_cast<std::size_t>(collider)).body; }
std::uint64_t PhysicsWorld2D::colliderOwner(int collider) const {
    return colliders_.at(static_cast<std::size_t>(collider)).owner;
}

b2AABB PhysicsWorld2D::colliderBounds(int collider) const {
    const Collider& c = colliders_.at(static_cast<std::size_t>(collider));
    const b2Body* body = bodyRef(c.body).b2;
    b2AABB box;
    box.lowerBound = box.upperBound = body->GetPosition();
    bool first = true;
    for (const b2Fixture* f : c.fixtures) {
        for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i) {
            b2AABB part;
            f->GetShape()->ComputeAABB(&part, body->GetTransform(), i);
            // The first part replaces the starting box. Combining with it would stretch the bounds
            // to the body's position, for example for a shape offset by 10 units.
            if (first)
                box = part;
            else
                box.Combine(part);
            first = false;
        }
    }
    return box;
}

// Freed slots stay in the list, so its size would count too many; disabled colliders are still
// counted.
std::size_t PhysicsWorld2D::colliderCount() const {
    return static_cast<std::size_t>(
        std::count_if(colliders_.begin(), colliders_.end(), [](const Collider& c) { return c.alive; }));
}

void PhysicsWorld2D::buildFixtures(int collider) {
    Collider& c = colliders_[static_cast<std::size_t>(collider)];
    Body& b = bodyRef(c.body);
    for (const auto& shape : shapesFor(c.desc.shape)) {
        b2FixtureDef def;
        // CreateFixture clones the shape, so the temporary ones may die at the end of the loop.
        def.shape = shape.get();
        def.friction = c.desc.material.friction;
        def.restitution = c.desc.material.bounciness;
        def.density = c.desc.density;
        def.isSensor = c.desc.trigger;
        def.userData.pointer = static_cast<uintptr_t>(collider);
        c.fixtures.push_back(b.b2->CreateFixture(&def));
    }
    // Adding fixtures with density makes Box2D recompute the mass, so the given mass is imposed
    // after the last one.
    applyMass(b);
}

void PhysicsWorld2D::clearFixtures(int collider) {
    Collider& c = colliders_[static_cast<std::size_t>(collider)];
    b2Body* body = bodyRef(c.body).b2;
    // A touching fixture triggers endContact from inside this call, so the collider's body and
    // owner must still be in place.
    for (b2Fixture* f : c.fixtures) body->DestroyFixture(f);
    c.fixtures.clear();
}

void PhysicsWorld2D::beginContact(b2Contact* contact) {
    int a = static_cast<int>(contact->GetFixtureA()->GetUserData().pointer);
    int b = static_cast<int>(contact->GetFixtureB()->GetUserData().pointer);
    // The smaller id comes first, so a pair has one key whichever order Box2D names its fixtures
    // in.
    if (a > b) std::swap(a, b);
    Pair& p = pairs_[{a, b}];
    // Only the first touching fixture contact reports. A capsule whose box and lower circle both
    // reach the floor counts to 2 but enters once.
    if (p.count++ > 0) return;
    p.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    p.entered = true;
    const Collider& ca = colliders_[static_cast<std::size_t>(a)];
    const Collider& cb = colliders_[static_cast<std::size_t>(b)];
    const b2Body* ba = bodyRef(ca.body).b2;
    const b2Body* bb = bodyRef(cb.body).b2;
    ContactEvent2D e;
    e.phase = ContactPhase2D::Enter;
    e.trigger = p.trigger;
    e.a = a;
    e.b = b;
    e.ownerA = ca.owner;
    e.ownerB = cb.owner;
    b2WorldManifold wm;
    contact->GetWorldManifold(&wm);
    // Contacts with a sensor have no manifold points, so the midpoint between the two centres of
    // mass stands in.
    e.point =
        contact->GetManifold()->pointCount > 0 ? wm.points[0] : 0.5f * (ba->GetWorldCenter() + bb->GetWorldCenter());
    // Velocities are taken at the contact point and so include spin. With a at rest and b falling
    // at 3, the result is (0, -3).
    e.relativeVelocity = bb->GetLinearVelocityFromWorldPoint(e.point) - ba->GetLinearVelocityFromWorldPoint(e.point);
    (stepping_ ? events_ : pending_).push_back(e);
}

void PhysicsWorld2D::endContact(b2Contact* contact) {
    int a = static_cast<int>(contact->GetFixtureA()->GetUserData().pointer);
    int b = static_cast<int>(contact->GetFixtureB()->GetUserData().pointer);
    if (a > b) std::swap(a, b);
    auto it = pairs_.find({a, b});
    // The pair exits only when its last fixture contact ends: from a count of 2, the first call
    // leaves 1 and returns.
    if (it == pairs_.end() || --it->second.count > 0) return;
    ContactEvent2D e;
    e.phase = ContactPhase2D::Exit;
    e.trigger = it->second.trigger;
    e.a = a;
    e.b = b;
    e.ownerA = colliders_[static_cast<std::size_t>(a)].owner;
    e.ownerB = colliders_[static_cast<std::size_t>(b)].owner;
    // Erased before the stay loop of step() runs, so a pair that ended does not also get a stay
    // report. The event goes to events_ during a step and to pending_ otherwise.
    pairs_.erase(it);
    (stepping_ ? events_ : pending_).push_back(e);
}

std::vector<ContactEvent2D> PhysicsWorld2D::takePending() {
    std::vector<ContactEvent2D> out;
    // The swap empties pending_, so these reports are not delivered again by the next step.
    out.swap(pending_);
    return out;
}

const std::vector<ContactEvent2D>& PhysicsWorld2D::step(float dt) {
    events_.clear();
    // Reports left over from between the steps come first, then those raised by Step, then the
    // stays.
    events_.swap(pending_);
    // Clears last step's marks, so pairs that entered then count as staying now.
    for (auto& [key, pair] : pairs_) pair.entered = false;

    for (Body& b : bodies_) {
        if (!b.b2 || !(b.constraints & kFreezePosition)) continue;
        // Stops motion along frozen axes before the solver runs, so that contacts do not react to
        // a velocity the body may not have.
        b2Vec2 v = b.b2->GetLinearVelocity();
        if (b.constraints & kFreezePositionX) v.x = 0.0f;
        if (b.constraints & kFreezePositionY) v.y = 0.0f;
        b.b2->SetLinearVelocity(v);
    }
    stepping_ = true;
    // Eight velocity and three position iterations. stepping_ is set around this call only, and it
    // sends contact reports straight to events_.
    world_->Step(dt, 8, 3);
    stepping_ = false;
    for (Body& b : bodies_) {
        if (!b.b2 || !(b.constraints & kFreezePosition)) continue;
        // Gravity, forces and contacts may still have moved the body during the step. One with x
        // held at 2 that was pushed to 2.03 goes back to 2 and loses its x velocity, while its y
        // motion is kept.
        b2Vec2 p = b.b2->GetPosition();
        b2Vec2 v = b.b2->GetLinearVelocity();
        if (b.constraints & kFreezePositionX) {
            p.x = b.held.x;
            v.x = 0.0f;
        }
        if (b.constraints & kFreezePositionY) {
            p.y = b.held.y;
            v.y = 0.0f;
        }
        b.b2->SetTransform(p, b.b2->GetAngle());
        b.b2->SetLinearVelocity(v);
    }

    for (const auto& [key, pair] : pairs_) {
        // A pair that entered in this step gets its first stay in the next one. Sleeping bodies
        // still get stays, as their pairs remain in the map.
        if (pair.entered) continue;
        ContactEvent2D e;
        e.phase = ContactPhase2D::Stay;
        e.trigger = pair.trigger;
        e.a = key.first;
        e.b = key.second;
        e.ownerA = colliders_[static_cast<std::size_t>(e.a)].owner;
        e.ownerB = colliders_[static_cast<std::size_t>(e.b)].owner;
        events_.push_back(e);
    }
    return events_;
}

bool PhysicsWorld2D::passes(const Collider& c, std::uint32_t mask, bool hitTriggers) const {
    if (!c.alive || !c.enabled || c.fixtures.empty()) return false;
    // Needed because point tests go over colliders_ directly, where Box2D's broad phase does not
    // leave out disabled bodies.
    if (!bodyRef(c.body).b2->IsEnabled()) return false;
    if (c.desc.trigger && !hitTriggers) return false;
    // The range is checked before the shift, since shifting by a negative amount or by 32 and more
    // is undefined.
    return c.desc.layer >= 0 && c.desc.layer < kLayerCount && ((mask >> c.desc.layer) & 1u);
}

bool PhysicsWorld2D::containsPoint(const Collider& c, b2Vec2 p) const {
    // Box2D edges contain no points, so edge colliders are never found by point tests, nor by
    // rayIntersection, which relies on them.
    for (const b2Fixture* f : c.fixtures)
        if (f->TestPoint(p)) return true;
    return false;
}

std::vector<RaycastHit2D> PhysicsWorld2D::raycastAll(b2Vec2 origin, b2Vec2 direction, float distance,
                                                     std::uint32_t mask, bool hitTriggers) const {
    std::vector<RaycastHit2D> hits;
    const float len = direction.Length();
    if (len <= 0.0f) return hits;
    // Normalised, so distance is in world units: direction (0, 2) with distance 5 reaches 5 up,
    // not 10.
    const b2Vec2 dir = (1.0f / len) * direction;
    const float reach = std::min(distance, kLongestRay);

    // Colliders the ray starts in are met at once.
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        const Collider& c = colliders_[i];
        if (!passes(c, mask, hitTriggers) || !containsPoint(c, origin)) continue;
        RaycastHit2D h;
        h.collider = static_cast<int>(i);
        h.owner = c.owner;
        h.point = origin;
        h.normal = -dir;
        hits.push_back(h);
    }
    // Box2D requires a ray of some length; with a distance of 0 or less only the colliders around
    // the origin are returned.
    if (reach > 0.0f) {
        struct Cb : b2RayCastCallback {
            const PhysicsWorld2D* w;
            std::uint32_t mask;
            bool triggers;
            float reach;
            std::vector<RaycastHit2D>* hits;
            float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
                const int id = static_cast<int>(f->GetUserData().pointer);
                const Collider& c = w->colliders_[static_cast<std::size_t>(id)];
                // Returning -1 makes Box2D ignore this fixture; the 1 returned below continues at
                // full length, so that hits farther away are found too.
                if (!w->passes(c, mask, triggers)) return -1.0f;
                // Several fixtures of one collider merge into one hit, the nearest. Colliders
                // already found at the origin have distance 0, so nothing replaces them.
                for (RaycastHit2D& h : *hits) {
                    if (h.collider != id) continue;
                    if (fraction * reach < h.distance) {
                        h.point = point;
                        h.normal = normal;
                        h.distance = fraction * reach;
                    }
                    return 1.0f;
                }
                RaycastHit2D h;
                h.collider = id;
                h.owner = c.owner;
                h.point = point;
                h.normal = normal;
                h.distance = fraction * reach;
                hits->push_back(h);
                return 1.0f;
            }
        } cb;
        cb.w = this;
        cb.mask = mask;
        cb.triggers = hitTriggers;
        cb.reach = reach;
        cb.hits = &hits;
        world_->RayCast(&cb, origin, origin + reach * dir);
    }
    // Box2D reports fixtures in no useful order. A stable sort keeps hits at equal distance as
    // they were found, so those around the origin stay in id order.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit2D& x, const RaycastHit2D& y) { return x.distance < y.distance; });
    return hits;
}

RaycastHit2D PhysicsWorld2D::raycast(b2Vec2 origin, b2Vec2 direction, float distance, std::uint32_t mask,
                                     bool hitTriggers) const {
    auto hits = raycastAll(origin, direction, distance, mask, hitTriggers);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<int> PhysicsWorld2D::overlapPointAll(b2Vec2 point, std::uint32_t mask) const {
    std::vector<int> out;
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        const Collider& c = colliders_[i];
        if (passes(c, mask, true) && containsPoint(c, point)) out.push_back(static_cast<int>(i));
    }
    return out;
}

int PhysicsWorld2D::overlapPoint(b2Vec2 point, std::uint32_t mask) const {
    auto all = overlapPointAll(point, mask);
    // The lowest id wins when several colliders contain the point. As ids are reused, that is not
    // necessarily the oldest one.
    return all.empty() ? -1 : all.front();
}

namespace {

// Every collider whose shapes overlap `probe` placed at `xf`.
template <typename Passes>
std::vector<int> overlapping(const b2World& world, const b2Shape& probe, const b2Transform& xf, Passes passes) {
    struct Cb : b2QueryCallback {
        const b2Shape* probe;
        b2Transform xf;
        Passes* passes;
        std::vector<int> found;
        bool ReportFixture(b2Fixture* f) override {
            const int id = static_cast<int>(f->GetUserData().pointer);
            // A collider already found is skipped, but one whose earlier fixture missed is tested
            // again with the next. Returning true keeps the query going.
            if (std::find(found.begin(), found.end(), id) != found.end() || !(*passes)(id)) return true;
            for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i) {
                // The query only compares bounding boxes, so the exact shapes are tested here. The
                // probe is tested as its child 0, so it must be a shape with a single child.
                if (b2TestOverlap(f->GetShape(), i, probe, 0, f->GetBody()->GetTransform(), xf)) {
                    found.push_back(id);
                    break;
                }
            }
            return true;
        }
    } cb;
    cb.probe = &probe;
    cb.xf = xf;
    cb.passes = &passes;
    b2AABB box;
    probe.ComputeAABB(&box, xf, 0);
    world.QueryAABB(&cb, box);
    // Box2D visits fixtures in tree order; sorting makes the result independent of it.
    std::sort(cb.found.begin(), cb.found.end());
    return cb.found;
}

}  // namespace

std::vector<int> PhysicsWorld2D::overlapCircleAll(b2Vec2 center, float radius, std::uint32_t mask) const {
    b2CircleShape circle;
    circle.m_radius = std::fabs(radius);
    // The circle's own centre stays at zero and the transform carries the position.
    b2Transform xf(center, b2Rot(0.0f));
    return overlapping(*world_, circle, xf,
                       [&](int id) { return passes(colliders_[static_cast<std::size_t>(id)], mask, true); });
}

std::vector<int> PhysicsWorld2D::overlapBoxAll(b2Vec2 center, b2Vec2 size, float angleDegrees,
                                               std::uint32_t mask) const {
    // A box without width or height cannot form a polygon, so it finds nothing; negative sizes
    // count by their absolute value.
    if (std::fabs(size.x) <= 0.0f || std::fabs(size.y) <= 0.0f) return {};
    b2PolygonShape box;
    box.SetAsBox(std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f);
    b2Transform xf(center, b2Rot(angleDegrees * kDegToRad));
    return overlapping(*world_, box, xf,
                       [&](int id) { return passes(colliders_[static_cast<std::size_t>(id)], mask, true); });
}

RaycastHit2D PhysicsWorld2D::rayIntersection(const float origin[3], const float direction[3], float maxDistance,
                                             std::uint32_t mask) const {
    RaycastHit2D best;
    const float len =
        std::sqrt(direction[0] * direction[0] + direction[1] * direction[1] + direction[2] * direction[2]);
    // A ray parallel to the planes of constant z either misses them or lies within one; both give
    // no hit, and the division by d[2] stays defined.
    if (len <= 0.0f || direction[2] == 0.0f) return best;
    const float d[3] = {direction[0] / len, direction[1] / len, direction[2] / len};
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        const Collider& c = colliders_[i];
        if (!passes(c, mask, true)) continue;
        // As d has length 1, t is the distance along the ray. From (0, 0, -10) along (0, 0.6,
        // 0.8), a collider at z = 0 gives t = 10 / 0.8 = 12.5 and the point (0, 7.5).
        const float t = (c.z - origin[2]) / d[2];
        // Drops planes behind the origin, beyond the limit or no nearer than the best hit, before
        // the costlier point test. At equal distance the lower id stays.
        if (t < 0.0f || t > maxDistance || (best && t >= best.distance)) continue;
        const b2Vec2 p{origin[0] + d[0] * t, origin[1] + d[1] * t};
        if (!containsPoint(c, p)) continue;
        best.collider = static_cast<int>(i);
        best.owner = c.owner;
        best.point = p;
        best.normal = {0.0f, 0.0f};
        best.distance = t;
    }
    return best;
}

}  // namespace engine
