#pragma once
// PolygonCollider2D: the outline through "points".
#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

template <class T> class TypeBuilder;

class PolygonCollider2D : public Collider2D {
public:
    static void bind(TypeBuilder<PolygonCollider2D>& type);

    std::vector<Vector2> points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    // Rebuilds the outline as a picture's box (its size and centre in the object's units).
    void fitTo(Vector2 outlineSize, Vector2 outlineCenter = {});

protected:
    ColliderShape2D shape() const override;
};

}  // namespace engine
