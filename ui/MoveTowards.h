#pragma once
// Constant-speed motion: at most `step` closer to the target, never past it.
#include "engine/core/Vector3.h"

namespace ui {

inline engine::Vector3 moveTowards(engine::Vector3 from, engine::Vector3 to, float step) {
    float d = engine::Vector3::distance(from, to);
    if (d <= step || d == 0) return to;
    return from + (to - from) * (step / d);
}

}  // namespace ui
