#pragma once
// prop_time_apear: the countdown badge of a timed field prop. It shrinks away while the farm
// camera is farther than `dis_` and grows back when it comes nearer; pressed, it squeezes,
// and released it opens the prop's information popup (through s_prop_open on "Game_manager").
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class button_ani_public;
namespace engine {
template <class T> class TypeBuilder;
}

class prop_time_apear : public engine::Component {
public:
    static void bind(engine::TypeBuilder<prop_time_apear>& type);

    // Camera depth (world z) beyond which the badge hides.
    float dis_ = -20;
    engine::Ref<button_ani_public> button;
    // Shown at full size.
    bool ok = false;

    void touch_down();
    void touch_up();

protected:
    void start() override;
    void update() override;
};
