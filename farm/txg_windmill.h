#pragma once
// txg_windmill: a windmill turning about z; a gust every 3 to 7 s speeds it up at once and it
// slows back to its calm speed by lerp_float degrees per second per second.
#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

class txg_windmill : public engine::Component {
public:
    static void bind(engine::TypeBuilder<txg_windmill>& type);

    float speed = 30;
    float o_speed = 0;
    float lerp_float = 60;
    float wind = 0;
    float w_time = 0;
    float time = 0;

protected:
    void start() override;
    void update() override;
};
