#pragma once
// AutoWidthJudge: keeps its rect's width at its start width times the size factor.
#include "engine/core/Component.h"

class AutoWidthJudge : public engine::Component {
public:
    float GetWdith = 0;

protected:
    void start() override;
    void update() override;
};
