#pragma once
// EdgeCollider2D: a chain of segments through "points"; it has no inside.
#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

template <class T> class TypeBuilder;

class EdgeCollider2D : public Collider2D {
public:
    static void bind(TypeBuilder<EdgeCollider2D>& type);

    std::vector<Vector2> points{{-0.5f, 0}, {0.5f, 0}};

protected:
    ColliderShape2D shape() const override;
};

}  // namespace engine
