#pragma once
// EdgeCollider2D: a chain of segments through "points"; it has no inside.
#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

class EdgeCollider2D : public Collider2D {
public:
    std::vector<Vector2> points{{-0.5f, 0}, {0.5f, 0}};

protected:
    ColliderShape2D shape() const override;
};

}  // namespace engine
