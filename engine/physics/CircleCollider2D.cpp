/*
 * Supplies a circle whose radius Collider2D::describe multiplies by the larger absolute x or y
 * scale, so it stays round.
 */
#include "engine/physics/CircleCollider2D.h"

#include "engine/core/Registry.h"

namespace engine {

ColliderShape2D CircleCollider2D::shape() const {
    ColliderShape2D s;
    s.kind = ShapeKind2D::Circle;
    s.radius = radius;
    return s;
}

void CircleCollider2D::bind(TypeBuilder<CircleCollider2D>& type) {
    type.inherit(&Collider2D::bind).field("radius", &CircleCollider2D::radius);
}

}  // namespace engine
