#pragma once
// ui_button: a log-in screen button that squeezes by 0.2 and restores its start scale, with
// the click sound of the scene object "sound". useFBHead() shows the social-network profile
// picture kept in the data folder ("Pic.png") in the picture of "head" (its raw image, or the
// image the log-in scene gives it), in place of the avatar chosen so far.
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace engine {
template <class T> class TypeBuilder;
}

class ui_button : public engine::Component {
public:
    static void bind(engine::TypeBuilder<ui_button>& type);

    engine::Vector3 scale;

    void play_sound();
    void big();
    void small();
    void useFBHead();

protected:
    void start() override;
};
