#pragma once
// Physics3D: ray casts against the 3D colliders of an engine (the farm's planting and
// sickle rays, the temple's trigger).
#include <cstdint>
#include <vector>

#include "engine/core/EngineService.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {

class Collider3D;

struct RaycastHit3D {
    Collider3D* collider = nullptr;
    Vector3 point;
    float distance = 0;
    explicit operator bool() const { return collider != nullptr; }
};

class Physics3D : public EngineService<Physics3D> {
public:
    explicit Physics3D(Engine& engine) : EngineService(engine) {}

    // The nearest collider of the masked layers within `maxDistance` along the ray.
    RaycastHit3D raycast(Vector3 origin, Vector3 direction, float maxDistance = 100000,
                         std::uint32_t layerMask = ~(1u << 2));

    void add(Collider3D& c);
    void remove(Collider3D& c);

private:
    std::vector<Ref<Collider3D>> colliders_;
};

}  // namespace engine
