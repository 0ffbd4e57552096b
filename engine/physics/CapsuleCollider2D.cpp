#include "engine/physics/CapsuleCollider2D.h"

namespace engine {

ColliderShape2D CapsuleCollider2D::shape() const {
    ColliderShape2D s;
    s.kind = ShapeKind2D::Capsule;
    s.size = {size.x, size.y};
    s.capsuleVertical = vertical;
    return s;
}

}  // namespace engine
