/*
 * Finds the nearest 3D collider along a ray by testing the registered ones in turn. raycast
 * normalises the direction first, so the distances from intersect are in world units and can be
 * compared with maxDistance.
 */
#include "engine/physics/Physics3D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider3D.h"

namespace engine {

void Physics3D::add(Collider3D& c) {
    if (std::find(colliders_.begin(), colliders_.end(), Ref<Collider3D>(&c)) == colliders_.end())
        colliders_.emplace_back(&c);
}
void Physics3D::remove(Collider3D& c) { std::erase(colliders_, Ref<Collider3D>(&c)); }

RaycastHit3D Physics3D::raycast(Vector3 origin, Vector3 direction, float maxDistance, std::uint32_t mask) {
    // The loop below dereferences each Ref, so empty ones must go first.
    std::erase_if(colliders_, [](const Ref<Collider3D>& r) { return !r; });
    RaycastHit3D best;
    const float len = std::sqrt(direction.x * direction.x + direction.y * direction.y + direction.z * direction.z);
    if (len <= 0) return best;
    const Vector3 dir = direction * (1.0f / len);
    for (const Ref<Collider3D>& r : colliders_) {
        Collider3D& c = *r;
        const int layer = c.gameObject()->layer();
        // The range test comes before the shift, which is undefined for negative counts or counts
        // of 32 and more.
        if (!c.isActiveAndEnabled() || layer < 0 || layer >= 32 || !((mask >> layer) & 1u)) continue;
        float d = 0;
        // At equal distance the collider added first is kept.
        if (!c.intersect(origin, dir, d) || d > maxDistance || (best && d >= best.distance)) continue;
        best.collider = &c;
        best.distance = d;
        best.point = origin + dir * d;
    }
    return best;
}

}  // namespace engine
