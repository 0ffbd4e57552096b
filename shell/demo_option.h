#pragma once
// demo_option (developer builds only): the demonstration panel's buttons that force the
// backdrop or the rain, starve or kill the creature, or start a rain event.
#include "engine/core/Component.h"
#include "engine/draw/Sprite.h"

namespace engine {
template <class T> class TypeBuilder;
}

class demo_option : public engine::Component {
public:
    static void bind(engine::TypeBuilder<demo_option>& type);

    engine::SpritePtr morning;
    engine::SpritePtr night;
    engine::SpritePtr rain;

    void morning_pro();
    void night_pro();
    void rain_pro();
    void tunderRain_pro();
    void str_reduce();
    void random_rain_event();
    void hpZero();

private:
    // The backdrop driver on "Game_manager" stops; the scene object "background" shows `sprite`.
    void showBackdrop(const engine::SpritePtr& sprite);
};
