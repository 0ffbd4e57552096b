#pragma once
// weather_img: the forecast icon of the farm's area for the current day and period, the
// sprite "weather_img/" + the farm hub's weather code; no icon when that code has no picture.
#include <cstdint>

#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

class weather_img : public engine::Component {
public:
    static void bind(engine::TypeBuilder<weather_img>& type);

    std::int32_t sw_status = 0;

protected:
    void start() override;
};
