#pragma once
// The creature's facing as its movement target carries it: turned over, the target's y angle
// reads 180, and the parts that mirror it turn half round on y.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace creature {

inline bool turned(const engine::GameObject* target) {
    return target && std::fabs(std::fabs(target->transform()->localEulerAngles().y) - 180.0f) < 1e-3f;
}

inline void mirrorFacing(engine::Transform* part, const engine::GameObject* target) {
    part->setLocalEulerAngles(turned(target) ? engine::Vector3{0, 180, 0} : engine::Vector3{0, 0, 0});
}

}  // namespace creature
