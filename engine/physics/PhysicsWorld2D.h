#pragma once
// The 2D physics world: a thin layer over Box2D that adds what the game's
// components expect of it and Box2D lacks: colliders made of several shapes
// (capsules), a layer collision matrix, contact and trigger enter / stay / exit
// reports per collider pair with the relative velocity, masked ray casts and
// overlap queries, and a 3D ray tested against colliders lying in planes of
// constant z. Bodies and colliders are addressed by small integer ids; every
// collider carries an opaque owner key that its component uses to find itself.

#include <box2d/box2d.h>

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

enum class BodyType2D { Dynamic, Kinematic, Static };

// Which motions of a body stay fixed (combinable flags).
enum BodyConstraints2D : unsigned {
    kFreezeNone = 0,
    kFreezePositionX = 1,
    kFreezePositionY = 2,
    kFreezeRotation = 4,
    kFreezePosition = kFreezePositionX | kFreezePositionY,
    kFreezeAll = kFreezePosition | kFreezeRotation,
};

struct PhysicsMaterial2D {
    float friction = 0.4f;
    float bounciness = 0.0f;
};

enum class ShapeKind2D { Box, Circle, Capsule, Edge, Polygon };

// A collider's geometry in its body's space (already scaled by the caller).
struct ColliderShape2D {
    ShapeKind2D kind = ShapeKind2D::Box;
    b2Vec2 offset{0.0f, 0.0f};
    float angleDegrees = 0.0f;    // box and polygon: rotation about the offset
    b2Vec2 size{1.0f, 1.0f};      // box and capsule: full width and height
    float radius = 0.5f;          // circle
    bool capsuleVertical = true;  // capsule: the long axis
    std::vector<b2Vec2> points;   // polygon outline (any order) or edge chain
};

struct ColliderDesc2D {
    ColliderShape2D shape;
    bool trigger = false;
    int layer = 0;
    PhysicsMaterial2D material;
    float density = 1.0f;
};

struct BodyDesc2D {
    BodyType2D type = BodyType2D::Dynamic;
    b2Vec2 position{0.0f, 0.0f};
    float angleDegrees = 0.0f;
    float gravityScale = 1.0f;
    float mass = 1.0f;
    unsigned constraints = kFreezeNone;
    bool simulated = true;
};

struct RaycastHit2D {
    int collider = -1;
    std::uint64_t owner = 0;
    b2Vec2 point{0.0f, 0.0f};
    b2Vec2 normal{0.0f, 0.0f};
    float distance = 0.0f;
    explicit operator bool() const { return collider >= 0; }
};

enum class ContactPhase2D { Enter, Stay, Exit };

// One report for a touching pair; `relativeVelocity` is b's velocity minus
// a's at the moment they met (zero for stay and exit reports).
struct ContactEvent2D {
    ContactPhase2D phase = ContactPhase2D::Enter;
    bool trigger = false;
    int a = -1;
    int b = -1;
    std::uint64_t ownerA = 0;
    std::uint64_t ownerB = 0;
    b2Vec2 relativeVelocity{0.0f, 0.0f};
    b2Vec2 point{0.0f, 0.0f};
};

constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;
constexpr int kLayerCount = 32;

class PhysicsWorld2D {
public:
    explicit PhysicsWorld2D(b2Vec2 gravity = {0.0f, -9.81f});
    ~PhysicsWorld2D();
    PhysicsWorld2D(const PhysicsWorld2D&) = delete;
    PhysicsWorld2D& operator=(const PhysicsWorld2D&) = delete;

    void setGravity(b2Vec2 g);
    b2Vec2 gravity() const;

    // Layers: every pair collides until told otherwise.
    void setLayerCollision(int layerA, int layerB, bool collide);
    bool layersCollide(int layerA, int layerB) const;

    // Bodies.
    int createBody(const BodyDesc2D& desc);
    void destroyBody(int body);  // destroys its colliders too
    bool bodyExists(int body) const;
    b2Body* box2dBody(int body) const;

    void setBodyType(int body, BodyType2D type);
    BodyType2D bodyType(int body) const;
    void setTransform(int body, b2Vec2 position, float angleDegrees);
    b2Vec2 position(int body) const;
    float angleDegrees(int body) const;
    void setVelocity(int body, b2Vec2 v);
    b2Vec2 velocity(int body) const;
    void setAngularVelocity(int body, float degreesPerSecond);
    float angularVelocity(int body) const;  // degrees per second
    void setGravityScale(int body, float scale);
    float gravityScale(int body) const;
    void setMass(int body, float mass);
    float mass(int body) const;
    void setConstraints(int body, unsigned constraints);
    unsigned constraints(int body) const;
    void setSimulated(int body, bool simulated);
    bool simulated(int body) const;
    void setAwake(int body, bool awake);
    bool awake(int body) const;
    // A force acts over the next step only; an impulse changes velocity at once.
    void addForce(int body, b2Vec2 force);
    void addImpulse(int body, b2Vec2 impulse);
    void addTorque(int body, float torque);

    // Colliders. `z` places the collider for 3D ray queries.
    int createCollider(int body, const ColliderDesc2D& desc, std::uint64_t owner, float z = 0.0f);
    void destroyCollider(int collider);
    bool colliderExists(int collider) const;
    void setColliderEnabled(int collider, bool enabled);
    bool colliderEnabled(int collider) const;
    void setColliderDesc(int collider, const ColliderDesc2D& desc);
    const ColliderDesc2D& colliderDesc(int collider) const;
    void setColliderZ(int collider, float z);
    int colliderBody(int collider) const;
    std::uint64_t colliderOwner(int collider) const;
    // World-space bounds of an enabled collider (empty box at the body when disabled).
    b2AABB colliderBounds(int collider) const;
    std::size_t colliderCount() const;

    // Advances by dt and returns the reports of this step (and of colliders
    // removed since the last step). The list stays valid until the next step.
    const std::vector<ContactEvent2D>& step(float dt);
    // The exit reports of colliders removed since the last step, handed out now instead.
    std::vector<ContactEvent2D> takePending();

    // Queries. Rays that start inside a collider hit it at distance 0; triggers
    // are hit unless `hitTriggers` is false.
    RaycastHit2D raycast(b2Vec2 origin, b2Vec2 direction, float distance, std::uint32_t layerMask = kAllLayers,
                         bool hitTriggers = true) const;
    std::vector<RaycastHit2D> raycastAll(b2Vec2 origin, b2Vec2 direction, float distance,
                                         std::uint32_t layerMask = kAllLayers, bool hitTriggers = true) const;
    int overlapPoint(b2Vec2 point, std::uint32_t layerMask = kAllLayers) const;
    std::vector<int> overlapPointAll(b2Vec2 point, std::uint32_t layerMask = kAllLayers) const;
    std::vector<int> overlapCircleAll(b2Vec2 center, float radius, std::uint32_t layerMask = kAllLayers) const;
    std::vector<int> overlapBoxAll(b2Vec2 center, b2Vec2 size, float angleDegrees,
                                   std::uint32_t layerMask = kAllLayers) const;
    // The first collider met by a 3D ray (origin and direction in x, y, z) within
    // `maxDistance` along the normalised direction; its distance is that length.
    RaycastHit2D rayIntersection(const float origin[3], const float direction[3], float maxDistance,
                                 std::uint32_t layerMask = kAllLayers) const;

private:
    struct Body {
        b2Body* b2 = nullptr;
        float mass = 1.0f;
        unsigned constraints = kFreezeNone;
        b2Vec2 held{0.0f, 0.0f};  // position kept by frozen axes
        std::vector<int> colliders;
    };
    struct Collider {
        int body = -1;
        bool alive = false;
        bool enabled = true;
        float z = 0.0f;
        std::uint64_t owner = 0;
        ColliderDesc2D desc;
        std::vector<b2Fixture*> fixtures;
    };
    struct Pair {
        int count = 0;
        bool trigger = false;
        bool entered = false;  // enter reported in this step
    };
    class Listener;
    class Filter;

    Body& bodyRef(int body);
    const Body& bodyRef(int body) const;
    void buildFixtures(int collider);
    void clearFixtures(int collider);
    void applyMass(Body& body);
    void beginContact(b2Contact* contact);
    void endContact(b2Contact* contact);
    bool passes(const Collider& c, std::uint32_t layerMask, bool hitTriggers) const;
    bool containsPoint(const Collider& c, b2Vec2 p) const;

    std::unique_ptr<b2World> world_;
    std::unique_ptr<Listener> listener_;
    std::unique_ptr<Filter> filter_;
    std::uint32_t matrix_[kLayerCount];
    std::vector<Body> bodies_;
    std::vector<int> freeBodies_;
    std::vector<Collider> colliders_;
    std::vector<int> freeColliders_;
    std::map<std::pair<int, int>, Pair> pairs_;
    std::vector<ContactEvent2D> events_;
    std::vector<ContactEvent2D> pending_;
    bool stepping_ = false;
};

}  // namespace engine
