/*
 * Steers a pickup's flight frame by frame: update idles until go is set, then re-reads the
 * target's position, so a moving target is followed. Within 0.05 of it, arrive takes over and ends
 * the flight for good.
 */
#include "farm/move_ani_public.h"

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"
#include "farm/SceneSound.h"
#include "ui/Easing.h"

void move_ani_public::start() {
    if (engine::AudioSource* a = audio_eat_1.get()) a->setEnabled(farm::pickupSoundOn());
}

void move_ani_public::update() {
    if (!go || stop) return;
    engine::GameObject* t = target.get();
    if (!t) return;
    t_pos = t->transform()->position();
    engine::Transform* self = transform();
    self->setPosition(ui::easeToward(self->position(), t_pos, speed));
    // Shrinking uses half the easing value of the movement: 0.115 against 0.23 at the default
    // speed.
    self->setLocalScale(ui::easeToward(self->localScale(), engine::Vector3{}, speed * 0.5f));
    if (engine::Vector3::distance(self->position(), t_pos) < 0.05f) arrive();
}

void move_ani_public::arrive() {
    // Set first because the object can live on for another second; without it update would call
    // arrive again each frame and repeat the effect and sound.
    stop = true;
    if (!effect.empty()) {
        if (auto prefab = engine::Resources::load<engine::Prefab>(effect))
            engine::instantiate(*prefab, transform()->position(), engine::Quaternion{});
    }
    if (engine::GameObject* big = big_target.get()) big->transform()->setLocalScale(big_size);
    double wait = 0;
    if (engine::AudioSource* a = audio_eat_1.get()) {
        a->play();
        // The delay keeps the object, and with it the audio source, alive while the sound plays.
        wait = 1;
    }
    engine::destroy(gameObject(), wait);
}

void move_ani_public::bind(engine::TypeBuilder<move_ani_public>& type) {
    type.field("speed", &move_ani_public::speed)
        .field("target", &move_ani_public::target)
        .field("big_target", &move_ani_public::big_target)
        .field("big_size", &move_ani_public::big_size)
        .field("effect", &move_ani_public::effect)
        .field("audio_eat_1", &move_ani_public::audio_eat_1)
        .field("go", &move_ani_public::go);
}
