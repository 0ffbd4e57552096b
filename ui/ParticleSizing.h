#pragma once
// Collect bursts size their particles by depth in front of the main camera, so a burst looks
// the same wherever it flies.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/draw/Camera.h"

namespace ui {

inline float cameraZ() {
    engine::Camera* c = engine::Camera::main();
    return c ? c->transform()->position().z : 0;
}

// abs(abs(camera z − z) × perDepth + perCameraDistance × abs(−100 − camera z)).
inline float depthSize(float z, float perDepth, float perCameraDistance) {
    float cz = cameraZ();
    return std::abs(std::abs(cz - z) * perDepth + perCameraDistance * std::abs(-100 - cz));
}

// A world position in the simulation space of a particle system on `t`.
inline engine::Vector3 intoSystemSpace(const engine::Transform& t, bool worldSpace, engine::Vector3 world) {
    if (worldSpace) return world;
    engine::Vector3 s = t.lossyScale();
    engine::Vector3 local = t.rotation().inverse().rotate(world - t.position());
    return {s.x != 0 ? local.x / s.x : 0, s.y != 0 ? local.y / s.y : 0, s.z != 0 ? local.z / s.z : 0};
}

}  // namespace ui
