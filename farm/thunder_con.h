#pragma once
// thunder_con: a lightning strike (the animation trigger "go" and the sound) every 6 to 20 s of
// engine clock, the first 7 to 19 s after the start.
#include <cstdint>

#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

class thunder_con : public engine::Component {
public:
    static void bind(engine::TypeBuilder<thunder_con>& type);

    float time = 0;
    std::int32_t i = 0;

protected:
    void start() override;
    void update() override;
};
