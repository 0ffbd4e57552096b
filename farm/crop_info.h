#pragma once
// crop_info: on the crop templates and crop objects of a plot. Five seconds after the crop
// object starts, once the planting is complete, its animator is told to "go" (the grow
// animation); an animation event calls set_scale to settle it.
#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

class crop_info : public engine::Component {
public:
    static void bind(engine::TypeBuilder<crop_info>& type);

    float time = 0;
    bool start_growing = false;

    void set_scale();

protected:
    void start() override;
    void update() override;
};
