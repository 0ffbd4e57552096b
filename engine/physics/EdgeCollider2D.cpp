/*
 * Copies the points in order into an edge shape; Collider2D::describe then scales each point and
 * keeps the offset as a separate value.
 */
#include "engine/physics/EdgeCollider2D.h"

#include "engine/core/Registry.h"

namespace engine {

ColliderShape2D EdgeCollider2D::shape() const {
    ColliderShape2D s;
    s.kind = ShapeKind2D::Edge;
    for (Vector2 p : points) s.points.push_back({p.x, p.y});
    return s;
}

void EdgeCollider2D::bind(TypeBuilder<EdgeCollider2D>& type) {
    type.inherit(&Collider2D::bind).field("points", &EdgeCollider2D::points);
}

}  // namespace engine
