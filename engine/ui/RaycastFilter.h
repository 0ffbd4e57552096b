#pragma once
// A component that can refuse touches on its object's graphics: when any filter on the
// object answers false, the touch passes through to what lies below.
#include "engine/core/Vector3.h"

namespace engine {

class RaycastFilter {
public:
    virtual ~RaycastFilter() = default;
    // `screen` in pixels, origin bottom-left.
    virtual bool isRaycastLocationValid(Vector2 screen) const = 0;
};

}  // namespace engine
