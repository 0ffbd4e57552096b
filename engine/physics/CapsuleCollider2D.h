#pragma once
// CapsuleCollider2D: a box of "size" with rounded ends along its long axis ("vertical" or not).
#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

template <class T> class TypeBuilder;

class CapsuleCollider2D : public Collider2D {
public:
    static void bind(TypeBuilder<CapsuleCollider2D>& type);

    Vector2 size{0.5f, 1};
    bool vertical = true;

protected:
    ColliderShape2D shape() const override;
};

}  // namespace engine
