#pragma once

#include "engine/core/Vector3.h"

// The sliding-window component of a panel.
class lerp_move_ani_publicPort {
public:
    virtual ~lerp_move_ani_publicPort() = default;
    // The closed local position (`o_localpos_x`, `_y`, `_z`).
    virtual engine::Vector3 closedLocalPosition() const = 0;
    // Inverts `go_move`: the window starts to open or to close.
    virtual void set_go_move() = 0;
};
