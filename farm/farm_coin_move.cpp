/*
 * Carries a coin through three phases kept in two flags. While go and ok are false, update() eases
 * it toward a random point near where it spawned; once go is set, toward the target while it
 * shrinks; once ok is set, it does nothing. start() chooses the targets, drift point and departure
 * time, and land() runs once, because it sets ok.
 */
#include "farm/farm_coin_move.h"

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "farm/SceneSound.h"
#include "state/HubContext.h"
#include "ui/Easing.h"
#include "ui/save_last_ui.h"
#include "ui/size_con.h"

void farm_coin_move::start() {
    const char* targetName = save_last_ui::lv > 0 ? "coin_you_have" : "farm_coin_text_pos";
    const char* bigName = save_last_ui::lv > 0 ? "coin_you_have" : "farm_coin_text";
    target = engine::GameObject::find(targetName);
    big_tar = engine::GameObject::find(bigName);
    engine::Random& random = HubContext::random();
    ran = random.range(-range, range);
    ran_2 = random.range(-range, range);
    t_pos_1 = transform()->position() + engine::Vector3{ran, ran_2, 0};
    // Up to a second of random delay, so coins spawned together don't leave in the same frame.
    time = HubContext::clock() + random.range(0.0f, 1.0f);
    if (!audio) audio = getComponent<engine::AudioSource>();
    if (engine::AudioSource* a = audio.get()) a->setEnabled(farm::pickupSoundOn());
}

void farm_coin_move::update() {
    if (ok) return;
    engine::GameObject* t = target.get();
    // Read again each frame, so the coin follows a counter that moves.
    if (t) t_pos = t->transform()->position();
    engine::Transform* self = transform();
    // Without a counter to fly to, the coin stays at its drift point.
    if (!t || (!go && HubContext::clock() < time)) {
        self->setPosition(ui::easeToward(self->position(), t_pos_1, 0.13f));
        return;
    }
    go = true;
    self->setPosition(ui::easeToward(self->position(), t_pos, speed));
    self->setLocalScale(ui::easeToward(self->localScale(), engine::Vector3{}, speed * 0.5f));
    if (engine::Vector3::distance(self->position(), t_pos) < 0.05f) land();
}

void farm_coin_move::land() {
    ok = true;
    if (engine::GameObject* big = big_tar.get()) {
        engine::Transform* b = big->transform();
        // With separate objects the counter's scale is multiplied by BigFloat. When both lookups
        // gave the same object, a fixed scale is set instead, so coins landing in a row can't
        // compound it.
        if (big != target.get()) {
            b->setLocalScale(b->localScale() * BigFloat);
            if (auto* spring = big->getComponent<size_con>()) spring->PosSet();
        } else {
            b->setLocalScale({0.16f, 0.16f, 1});
        }
    }
    // The object must outlive its sound, since its AudioSource goes with it. Without an active
    // source and a clip the delay stays 0.
    double soundLength = 0;
    if (engine::AudioSource* a = audio.get()) {
        a->play();
        if (a->isActiveAndEnabled() && a->currentClip()) soundLength = a->currentClip()->length;
    }
    engine::destroy(gameObject(), soundLength);
}

void farm_coin_move::bind(engine::TypeBuilder<farm_coin_move>& type) {
    type.field("speed", &farm_coin_move::speed)
        .field("range", &farm_coin_move::range)
        .field("BigFloat", &farm_coin_move::BigFloat)
        .field("audio", &farm_coin_move::audio);
}
