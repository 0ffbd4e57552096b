#pragma once
// seedUIMoveRange: on the seed strip "seed_club". Once no finger or mouse button is down, a
// strip scrolled beyond its bounds springs back a fifth of the way per frame; how far it may
// scroll left follows the number of bags in it.
#include <cstdint>

#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

class seedUIMoveRange : public engine::Component {
public:
    static void bind(engine::TypeBuilder<seedUIMoveRange>& type);

    float Max_X = 0;
    float range = 0;
    float Min_X = 0;
    std::int32_t child = 0;
    bool touch_up = true;

protected:
    void update() override;
};
