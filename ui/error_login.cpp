/*
 * Grows a panel from zero to the scale it was placed with, then eases between that and a smaller
 * pressed scale as touch flips. start() records scale and colour, and update() applies them every
 * frame.
 */
#include "ui/error_login.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/ui/InterfaceFields.h"
#include "ui/Easing.h"
#include "ui/SceneObjects.h"
#include "ui/text_type_public.h"

void error_login::start() {
    // The scale must be recorded before it is set to zero, or the panel would have zero as its
    // target and never appear.
    o_size = transform()->localScale();
    transform()->setLocalScale({0, 0, 0});
    if (auto* own = getComponent<engine::Image>()) {
        img = own;
        o_color = own->color;
    }
    // An image on Color_target replaces the panel's own for tinting. A target without one changes
    // nothing, and the panel's own image stays in use.
    if (engine::GameObject* target = Color_target.get()) {
        if (auto* other = target->getComponent<engine::Image>()) {
            img = other;
            o_color = other->color;
        }
    }
}

void error_login::update() {
    // Nothing has to trigger the opening: with touch false the target is o_size, so the first
    // updates already enlarge the panel. At o_size 1 and size 0.8 a press brings it to 0.8.
    transform()->setLocalScale(ui::easeToward(transform()->localScale(), touch ? o_size * size : o_size, speed));
    if (engine::Image* i = img.get(); i && change_color) i->color = touch ? color : o_color;
}

void error_login::touch_pro() { touch = !touch; }

void error_login::sound_play() { ui::playSceneAudio("audio_open"); }

void error_login::music_lis() { text_type_public::playerTalkFollowMusic(); }

void error_login::bind(engine::TypeBuilder<error_login>& type) {
    type.field("touch", &error_login::touch)
        .field("speed", &error_login::speed)
        .field("size", &error_login::size)
        .field("change_color", &error_login::change_color)
        .field("color", &error_login::color)
        .field("Color_target", &error_login::Color_target)
        .method("touch_pro", &error_login::touch_pro)
        .method("sound_play", &error_login::sound_play)
        .method("music_lis", &error_login::music_lis);
}
