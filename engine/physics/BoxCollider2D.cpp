/*
 * Supplies a box in the object's own units, which Collider2D::describe then scales and places.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/core/Registry.h"

namespace engine {

void BoxCollider2D::fitTo(Vector2 outlineSize, Vector2 outlineCenter) {
    size = outlineSize;
    offset = outlineCenter;
}

// The offset is left out because describe adds it from the base field.
ColliderShape2D BoxCollider2D::shape() const {
    ColliderShape2D s;
    s.kind = ShapeKind2D::Box;
    s.size = {size.x, size.y};
    return s;
}

void BoxCollider2D::bind(TypeBuilder<BoxCollider2D>& type) {
    type.inherit(&Collider2D::bind).field("size", &BoxCollider2D::size);
}

}  // namespace engine
