#pragma once
// SphereCollider: a sphere of "radius" around "center"; the object's largest scale
// scales the radius.
#include "engine/physics/Collider3D.h"

namespace engine {

template <class T> class TypeBuilder;

class SphereCollider : public Collider3D {
public:
    static void bind(TypeBuilder<SphereCollider>& type);

    float radius = 0.5f;
    bool intersect(Vector3 origin, Vector3 direction, float& distance) const override;
};

}  // namespace engine
