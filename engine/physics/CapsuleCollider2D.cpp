/*
 * Supplies a capsule in the object's own units; Collider2D::describe applies offset, scale and
 * body frame afterwards.
 */
#include "engine/physics/CapsuleCollider2D.h"

#include "engine/core/Registry.h"

namespace engine {

ColliderShape2D CapsuleCollider2D::shape() const {
    ColliderShape2D s;
    s.kind = ShapeKind2D::Capsule;
    s.size = {size.x, size.y};
    // The axis comes from this flag alone; size is not compared to choose it.
    s.capsuleVertical = vertical;
    return s;
}

void CapsuleCollider2D::bind(TypeBuilder<CapsuleCollider2D>& type) {
    type.inherit(&Collider2D::bind)
        .field("size", &CapsuleCollider2D::size)
        .field("vertical", &CapsuleCollider2D::vertical);
}

}  // namespace engine
