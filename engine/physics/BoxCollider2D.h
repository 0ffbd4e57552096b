#pragma once
// BoxCollider2D: a box of "size" (the object's units) around "offset".
#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

template <class T> class TypeBuilder;

class BoxCollider2D : public Collider2D {
public:
    static void bind(TypeBuilder<BoxCollider2D>& type);

    Vector2 size{1, 1};
    // Fits the box to a picture's outline (its size and centre in the object's units).
    void fitTo(Vector2 outlineSize, Vector2 outlineCenter = {});

protected:
    ColliderShape2D shape() const override;
};

}  // namespace engine
