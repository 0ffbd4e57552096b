#pragma once
// CircleCollider2D: a circle of "radius" around "offset".
#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

template <class T> class TypeBuilder;

class CircleCollider2D : public Collider2D {
public:
    static void bind(TypeBuilder<CircleCollider2D>& type);

    float radius = 0.5f;

protected:
    ColliderShape2D shape() const override;
};

}  // namespace engine
