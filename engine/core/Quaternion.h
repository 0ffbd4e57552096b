#pragma once
// Rotations. Euler angles are degrees applied in the order z, then x, then y (so a pure
// z angle is the 2D rotation of the screen plane).
#include "engine/core/Vector3.h"

namespace engine {

struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    static Quaternion identity() { return {}; }
    static Quaternion euler(Vector3 degrees);
    Vector3 eulerAngles() const;  // each angle in [0, 360)
    Quaternion inverse() const { return {-x, -y, -z, w}; }
    Vector3 rotate(Vector3 v) const;

    friend Quaternion operator*(const Quaternion& a, const Quaternion& b);
    friend bool operator==(const Quaternion&, const Quaternion&) = default;
};

}  // namespace engine
