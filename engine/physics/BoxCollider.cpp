/*
 * Tests a ray against a box by moving the ray into the box's frame and narrowing one interval of
 * ray parameters axis by axis.
 */
#include "engine/physics/BoxCollider.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Registry.h"
#include "engine/core/Transform.h"

namespace engine {

bool BoxCollider::intersect(Vector3 origin, Vector3 direction, float& distance) const {
    // Into the box's own units, where it is axis-aligned; the ray's parameter stays the same.
    const Transform& t = *transform();
    const Quaternion back = t.rotation().inverse();
    const Vector3 s = t.lossyScale();
    // The origin and direction are divided by the scale below, so a box flattened on an axis
    // counts as a miss.
    if (s.x == 0 || s.y == 0 || s.z == 0) return false;
    const Vector3 o = back.rotate(origin - t.position());
    const Vector3 d = back.rotate(direction);
    const float lo[3] = {center.x - size.x / 2, center.y - size.y / 2, center.z - size.z / 2};
    const float hi[3] = {center.x + size.x / 2, center.y + size.y / 2, center.z + size.z / 2};
    const float po[3] = {o.x / s.x, o.y / s.y, o.z / s.z};
    const float pd[3] = {d.x / s.x, d.y / s.y, d.z / s.z};
    // Starting at 0 makes a ray from inside report 0, and a box wholly behind the origin ends with
    // leave below enter.
    float enter = 0, leave = std::numeric_limits<float>::infinity();
    for (int i = 0; i < 3; ++i) {
        if (pd[i] == 0) {
            if (po[i] < std::min(lo[i], hi[i]) || po[i] > std::max(lo[i], hi[i])) return false;
            continue;
        }
        // At size 1, centre 0 and scale 2, a ray from x = -2 along +x has po -1 and pd 0.5, so a =
        // 1 and b = 3.
        float a = (lo[i] - po[i]) / pd[i], b = (hi[i] - po[i]) / pd[i];
        if (a > b) std::swap(a, b);
        enter = std::max(enter, a);
        leave = std::min(leave, b);
        if (enter > leave) return false;
    }
    distance = enter;
    return true;
}

void BoxCollider::bind(TypeBuilder<BoxCollider>& type) {
    type.inherit(&Collider3D::bind).field("size", &BoxCollider::size);
}

}  // namespace engine
