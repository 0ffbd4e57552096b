#include "ui/ui_message.h"

#include "engine/GameObject.h"
#include "ui/Easing.h"
#include "ui/SceneObjects.h"
#include "ui/text_type_public.h"

void ui_message::start() {
    if (auto* own = getComponent<engine::Image>()) {
        img = own;
        o_color = own->color;
    }
    if (engine::GameObject* target = Color_target.get()) {
        if (auto* other = target->getComponent<engine::Image>()) {
            img = other;
            o_color = other->color;
        }
    }
}

void ui_message::update() {
    transform()->setLocalScale(ui::easeToward(transform()->localScale(), touch ? size2 : size1, speed));
    if (engine::Image* i = img.get(); i && change_color) i->color = touch ? color : o_color;
}

void ui_message::touch_pro() { touch = !touch; }

void ui_message::sound_play() { ui::playSceneAudio("audio_open"); }

void ui_message::music_lis() { text_type_public::playerTalkFollowMusic(); }
