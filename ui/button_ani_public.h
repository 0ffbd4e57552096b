#pragma once
// button_ani_public: the squeeze-and-tint button of nearly every message panel. Pressed, its
// scale eases toward `size` × the base scale (and its image takes the pressed tint);
// released, back to the base scale and colour. Each touch_pro() flips the pressed state.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/draw/Color.h"
#include "engine/ui/Image.h"

namespace engine {
template <class T> class TypeBuilder;
}

class button_ani_public : public engine::Component {
public:
    static void bind(engine::TypeBuilder<button_ani_public>& type);

    bool touch = false;
    engine::Vector3 o_size;
    engine::Vector3 SizeSet;
    float speed = 0.7f;
    float size = 0.8f;
    bool change_color = false;
    engine::Color color;
    engine::Color o_color;
    engine::Ref<engine::Image> img;
    engine::Ref<engine::GameObject> Color_target;
    bool AutoJump = false;

    void touch_pro();
    void sound_play();
    void PlayAddSoundEffect();
    void PlayUseSoundEffect();
    void music_lis();
    void Die();

protected:
    void start() override;
    void update() override;

private:
    engine::Routine autoJump();
};
