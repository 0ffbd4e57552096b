#pragma once
// TimeSlow: a developer switch that holds the engine's time scale at Slow.
#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

class TimeSlow : public engine::Component {
public:
    static void bind(engine::TypeBuilder<TimeSlow>& type);

    float Slow = 1;

protected:
    void update() override;
};
