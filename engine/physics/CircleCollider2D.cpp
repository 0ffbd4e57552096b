#include "engine/physics/CircleCollider2D.h"

namespace engine {

ColliderShape2D CircleCollider2D::shape() const {
    ColliderShape2D s;
    s.kind = ShapeKind2D::Circle;
    s.radius = radius;
    return s;
}

}  // namespace engine
