#include "engine/physics/EdgeCollider2D.h"

namespace engine {

ColliderShape2D EdgeCollider2D::shape() const {
    ColliderShape2D s;
    s.kind = ShapeKind2D::Edge;
    for (Vector2 p : points) s.points.push_back({p.x, p.y});
    return s;
}

}  // namespace engine
