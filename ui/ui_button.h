#pragma once
// ui_button: a log-in screen button that squeezes by 0.2 and restores its start scale, with
// the click sound of the scene object "sound".
#include "engine/Component.h"
#include "engine/Vector3.h"

class ui_button : public engine::Component {
public:
    engine::Vector3 scale;

    void play_sound();
    void big();
    void small();

protected:
    void start() override;
};
