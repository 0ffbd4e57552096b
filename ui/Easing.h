#pragma once
// Interface motion: a fixed fraction of the remaining distance per frame, not scaled by the
// frame time (the game is tuned for 60 frames per second).
#include <algorithm>

#include "engine/core/Vector3.h"

namespace ui {

inline float clamp01(float f) { return std::clamp(f, 0.0f, 1.0f); }

inline engine::Vector3 easeToward(engine::Vector3 value, engine::Vector3 target, float fraction) {
    return value + (target - value) * clamp01(fraction);
}

inline engine::Vector2 easeToward(engine::Vector2 value, engine::Vector2 target, float fraction) {
    return value + (target - value) * clamp01(fraction);
}

}  // namespace ui
