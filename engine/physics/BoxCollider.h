#pragma once
// BoxCollider: a box of "size" around "center", turned and scaled with its object.
#include "engine/physics/Collider3D.h"

namespace engine {

template <class T> class TypeBuilder;

class BoxCollider : public Collider3D {
public:
    static void bind(TypeBuilder<BoxCollider>& type);

    Vector3 size{1, 1, 1};
    bool intersect(Vector3 origin, Vector3 direction, float& distance) const override;
};

}  // namespace engine
