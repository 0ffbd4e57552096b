/*
 * Moves a button between a resting and a pressed look, with the flag touch choosing which. start()
 * records the resting scale and colour, and update() then eases the scale and, if asked, sets the
 * tint on every frame. The remaining methods are actions registered by name in bind(), such as
 * flipping touch, playing a sound or removing the object.
 */
#include "ui/button_ani_public.h"

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/ui/InterfaceFields.h"
#include "state/earth_sql.h"
#include "ui/Easing.h"
#include "ui/SceneObjects.h"
#include "ui/audio_soundEffect.h"
#include "ui/text_type_public.h"

void button_ani_public::start() {
    // A SizeSet of zero means "not set", and the scale found at start becomes the base.
    o_size = SizeSet == engine::Vector3{} ? transform()->localScale() : SizeSet;
    if (auto* own = getComponent<engine::Image>()) {
        img = own;
        o_color = own->color;
    }
    // An image on Color_target takes precedence over the button's own, and its colour becomes the
    // resting one. A target without an image clears img, so nothing is tinted, not even the button
    // itself.
    if (engine::GameObject* target = Color_target.get()) {
        if (auto* other = target->getComponent<engine::Image>()) {
            img = other;
            o_color = other->color;
        } else {
            img.reset();
            if (earth_sql::DebugApear) engine::Log::info("此物件沒有image", target->name());
        }
    }
    if (AutoJump) startRoutine(autoJump());
}

engine::Routine button_ani_public::autoJump() {
    // After 0.1 s the base scale becomes 1 on each axis, whatever start() recorded. An object that
    // begins at scale 0 therefore grows into view through the easing in update().
    co_await engine::waitSeconds(0.1);
    o_size = {1, 1, 1};
}

void button_ani_public::update() {
    // The target is worked out from the base scale and not from the current one, so repeated
    // presses do not add up: base 1 with size 0.8 gives 0.8 each time.
    engine::Vector3 target = touch ? o_size * size : o_size;
    transform()->setLocalScale(ui::easeToward(transform()->localScale(), target, speed));
    // With change_color off the image's colour is never written here, which leaves it free for
    // other code.
    if (engine::Image* i = img.get(); i && change_color) i->color = touch ? color : o_color;
}

void button_ani_public::touch_pro() { touch = !touch; }

void button_ani_public::sound_play() { ui::playSceneAudio("audio_open"); }

void button_ani_public::PlayAddSoundEffect() { audio_soundEffect::play(audio_soundEffect::SoundName::Add); }

void button_ani_public::PlayUseSoundEffect() { audio_soundEffect::play(audio_soundEffect::SoundName::Use); }

void button_ani_public::music_lis() { text_type_public::playerTalkFollowMusic(); }

// The object stays for 2 s, so an animation or sound started by the same press has time to run.
void button_ani_public::Die() { engine::destroy(gameObject(), 2); }

void button_ani_public::bind(engine::TypeBuilder<button_ani_public>& type) {
    type.field("touch", &button_ani_public::touch)
        .field("SizeSet", &button_ani_public::SizeSet)
        .field("speed", &button_ani_public::speed)
        .field("size", &button_ani_public::size)
        .field("change_color", &button_ani_public::change_color)
        .field("color", &button_ani_public::color)
        .field("Color_target", &button_ani_public::Color_target)
        .field("AutoJump", &button_ani_public::AutoJump)
        .method("touch_pro", &button_ani_public::touch_pro)
        .method("sound_play", &button_ani_public::sound_play)
        .method("PlayAddSoundEffect", &button_ani_public::PlayAddSoundEffect)
        .method("PlayUseSoundEffect", &button_ani_public::PlayUseSoundEffect)
        .method("music_lis", &button_ani_public::music_lis)
        .method("Die", &button_ani_public::Die);
}
