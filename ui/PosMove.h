#pragma once
// PosMove: once, at start, moves itself half its width to the left or right.
#include "engine/Component.h"

class PosMove : public engine::Component {
public:
    enum class LR { LEFT = 0, RIGHT = 1 };

    LR GetLR = LR::LEFT;

protected:
    void start() override;
};
