#pragma once
// PhysicsSystem2D: the engine's 2D physics. At each fixed step of 0.02 s (after the
// components' fixedUpdate) it moves bodies whose transforms code has moved, steps the
// world, puts the transforms where the bodies went, and reports contacts to the
// ContactListener2D components of the objects involved. Queries see the transforms as
// they are now.
//
// Layers are the objects' layer numbers; names map to numbers through setLayerName (the
// default names are those of layers 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast",
// 4 "Water", 5 "UI"). Queries without a mask skip "Ignore Raycast".
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EngineService.h"
#include "engine/core/Vector3.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

struct RaycastHit2DInfo {
    Collider2D* collider = nullptr;
    Vector2 point;
    Vector2 normal;
    float distance = 0;
    explicit operator bool() const { return collider != nullptr; }
};

class PhysicsSystem2D : public EngineService<PhysicsSystem2D> {
public:
    static constexpr std::uint32_t kDefaultMask = ~(1u << 2);

    explicit PhysicsSystem2D(Engine& engine);

    PhysicsWorld2D& world() { return world_; }

    void setLayerName(int layer, std::string name);
    int nameToLayer(std::string_view name) const;  // -1 when unknown
    std::uint32_t layerMask(std::initializer_list<std::string_view> names) const;
    void ignoreLayerCollision(int a, int b, bool ignore = true) { world_.setLayerCollision(a, b, !ignore); }

    RaycastHit2DInfo raycast(Vector2 origin, Vector2 direction, float distance = 100000,
                             std::uint32_t layerMask = kDefaultMask);
    std::vector<RaycastHit2DInfo> raycastAll(Vector2 origin, Vector2 direction, float distance = 100000,
                                             std::uint32_t layerMask = kDefaultMask);
    Collider2D* overlapPoint(Vector2 point, std::uint32_t layerMask = kDefaultMask);
    std::vector<Collider2D*> overlapCircleAll(Vector2 center, float radius, std::uint32_t layerMask = kDefaultMask);
    std::vector<Collider2D*> overlapBoxAll(Vector2 center, Vector2 size, float angleDegrees = 0,
                                           std::uint32_t layerMask = kDefaultMask);
    // The first 2D collider a 3D ray meets (colliders lie in the plane of their object's z),
    // within `maxDistance` along the ray; for touches through a perspective camera.
    RaycastHit2DInfo getRayIntersection(Vector3 origin, Vector3 direction, float maxDistance = 100000,
                                        std::uint32_t layerMask = kDefaultMask);

    // Brings the world in line with the transforms and fields now (queries do it themselves).
    void syncTransforms();

    void fixedUpdate(double step) override;

    // Internal, for the components.
    void addBody(Rigidbody2D& body);
    void removeBody(Rigidbody2D& body);
    void addCollider(Collider2D& collider);
    void removeCollider(Collider2D& collider);
    static Collider2D* colliderOf(std::uint64_t owner);

private:
    void attach(Collider2D& c);
    void dispatch(const std::vector<ContactEvent2D>& events);
    RaycastHit2DInfo convert(const RaycastHit2D& hit) const;

    PhysicsWorld2D world_;
    std::vector<std::string> layerNames_;
    std::vector<Ref<Rigidbody2D>> bodies_;
    std::vector<Ref<Collider2D>> colliders_;
};

}  // namespace engine
