#pragma once
// TimeSlow: a developer switch that holds the engine's time scale at Slow.
#include "engine/Component.h"

class TimeSlow : public engine::Component {
public:
    float Slow = 1;

protected:
    void update() override;
};
