/*
 * Tests a ray against a scaled sphere by solving the quadratic for the nearest crossing.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Registry.h"
#include "engine/core/Transform.h"

namespace engine {

bool SphereCollider::intersect(Vector3 origin, Vector3 direction, float& distance) const {
    const Transform& t = *transform();
    const Vector3 s = t.lossyScale();
    const Vector3 c = t.position() + t.rotation().rotate(Vector3::scale(center, s));
    // Absolute values keep the radius positive under mirroring: scale (-2, 1, 1) turns 0.5 into 1.
    const float r = radius * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    const Vector3 m = origin - c;
    // The direction must have unit length, because the quadratic omits its squared length.
    const float b = m.x * direction.x + m.y * direction.y + m.z * direction.z;
    const float k = m.x * m.x + m.y * m.y + m.z * m.z - r * r;
    if (k > 0 && b > 0) return false;  // outside and pointing away
    const float disc = b * b - k;
    if (disc < 0) return false;
    // From inside, the near root is negative, so the distance becomes 0.
    distance = std::max(0.0f, -b - std::sqrt(disc));
    return true;
}

void SphereCollider::bind(TypeBuilder<SphereCollider>& type) {
    type.inherit(&Collider3D::bind).field("radius", &SphereCollider::radius);
}

}  // namespace engine
