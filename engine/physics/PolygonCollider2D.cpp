/*
 * Keeps a collider outline as a point list, which fitTo replaces with a box and shape copies into
 * a polygon description.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/core/Registry.h"

namespace engine {

void PolygonCollider2D::fitTo(Vector2 outlineSize, Vector2 outlineCenter) {
    const float w = outlineSize.x / 2, h = outlineSize.y / 2;
    const float x = outlineCenter.x, y = outlineCenter.y;
    // Size {2, 1} about {0, 0} gives (-1, -0.5), (1, -0.5), (1, 0.5), (-1, 0.5).
    points = {{x - w, y - h}, {x + w, y - h}, {x + w, y + h}, {x - w, y + h}};
}

ColliderShape2D PolygonCollider2D::shape() const {
    ColliderShape2D s;
    s.kind = ShapeKind2D::Polygon;
    for (Vector2 p : points) s.points.push_back({p.x, p.y});
    return s;
}

void PolygonCollider2D::bind(TypeBuilder<PolygonCollider2D>& type) {
    type.inherit(&Collider2D::bind).field("points", &PolygonCollider2D::points);
}

}  // namespace engine
