/*
 * Eases a message between its resting and touched sizes, with an optional colour change. The touch
 * flag selects both, and update applies them every frame.
 */
#include "ui/ui_message.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/ui/InterfaceFields.h"
#include "ui/Easing.h"
#include "ui/SceneObjects.h"
#include "ui/text_type_public.h"

void ui_message::start() {
    if (auto* own = getComponent<engine::Image>()) {
        img = own;
        o_color = own->color;
    }
    // A target's image replaces the own one, together with its colour; a target without an image
    // leaves the own one in use.
    if (engine::GameObject* target = Color_target.get()) {
        if (auto* other = target->getComponent<engine::Image>()) {
            img = other;
            o_color = other->color;
        }
    }
}

void ui_message::update() {
    transform()->setLocalScale(ui::easeToward(transform()->localScale(), touch ? size2 : size1, speed));
    // While change_color is on, this overwrites any colour set elsewhere. Without an image only
    // the size changes.
    if (engine::Image* i = img.get(); i && change_color) i->color = touch ? color : o_color;
}

// Flips the state, so press and release must come in pairs to end at rest.
void ui_message::touch_pro() { touch = !touch; }

void ui_message::sound_play() { ui::playSceneAudio("audio_open"); }

void ui_message::music_lis() { text_type_public::playerTalkFollowMusic(); }

void ui_message::bind(engine::TypeBuilder<ui_message>& type) {
    type.field("touch", &ui_message::touch)
        .field("speed", &ui_message::speed)
        .field("size1", &ui_message::size1)
        .field("size2", &ui_message::size2)
        .field("change_color", &ui_message::change_color)
        .field("color", &ui_message::color)
        .field("Color_target", &ui_message::Color_target)
        .method("touch_pro", &ui_message::touch_pro)
        .method("sound_play", &ui_message::sound_play)
        .method("music_lis", &ui_message::music_lis);
}
