#pragma once
// CapsuleCollider2D: a box of "size" with rounded ends along its long axis ("vertical" or not).
#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

class CapsuleCollider2D : public Collider2D {
public:
    Vector2 size{0.5f, 1};
    bool vertical = true;

protected:
    ColliderShape2D shape() const override;
};

}  // namespace engine
