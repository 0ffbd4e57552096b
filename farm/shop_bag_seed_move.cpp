/*
 * Flies the picture in two legs, steered by flags that update reads and by two timed routines.
 * While go is set it eases to "ui_shop_manager"; on arrival the target becomes "big_buy" and
 * secondLeg holds the picture for 0.3 s until wait is set. The second arrival starts landed, which
 * ends by destroying the object.
 */
#include "farm/shop_bag_seed_move.h"

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "farm/ports/ui_shop_manager_cardPort.h"
#include "state/HubContext.h"
#include "ui/ports/print_EtcPort.h"

namespace {

engine::AudioSource* sourceOn(const char* name) {
    engine::GameObject* g = engine::GameObject::find(name);
    return g ? g->getComponent<engine::AudioSource>() : nullptr;
}

}  // namespace

void shop_bag_seed_move::start() {
    if (engine::AudioSource* eat = audio_eat_1.get()) {
        // The eating sound takes over the enabled state of "audio_get" and is switched off when
        // that source is missing.
        engine::AudioSource* get = sourceOn("audio_get");
        eat->setEnabled(get && get->enabled());
    }
    target = engine::GameObject::find("ui_shop_manager");
    audio_shop_2 = sourceOn("audio_shop_2");
}

void shop_bag_seed_move::update() {
    engine::GameObject* to = target.get();
    if (!to) return;
    const engine::Vector3 aim = to->transform()->position();
    engine::Transform* t = transform();
    if (go) {
        // Each frame covers the share speed of the way left: at 0.5 a distance of 8 becomes 4, 2,
        // 1 and falls below 0.05 on the eighth frame.
        t->setPosition(t->position() + (aim - t->position()) * speed);
        const engine::Vector3 s = t->localScale();
        // Growth builds on the current scale: at speed 0.5 each frame multiplies it by 1.1.
        t->setLocalScale(s + (s * 1.4f - s) * (speed * 0.5f));
        if (engine::Vector3::distance(t->position(), aim) < 0.05f && !stop) {
            go = false;
            target = engine::GameObject::find("big_buy");
            go_2 = true;
            startRoutine(secondLeg());
        }
        return;
    }
    if (!go_2 || !wait) return;
    if (!_1shot) {
        _1shot = true;
        auto* hub = HubContext::portOn<print_EtcPort>("Game_manager");
        if (engine::AudioSource* landing = audio_shop_2.get(); landing && hub && hub->SoundEffect()) landing->play();
    }
    t->setPosition(t->position() + (aim - t->position()) * speed);
    // Shrinks towards zero at half the rate of the movement; at speed 0.5 three quarters of the
    // size remain after each frame.
    t->setLocalScale(t->localScale() + (engine::Vector3{} - t->localScale()) * (speed * 0.5f));
    if (engine::Vector3::distance(t->position(), aim) < 0.05f && !stop) {
        // update keeps running until the object is destroyed, so this flag keeps landed from
        // starting a second time.
        stop = true;
        if (engine::GameObject* bag = big_target.get()) bag->transform()->setLocalScale(big_size);
        startRoutine(landed());
    }
}

engine::Routine shop_bag_seed_move::secondLeg() {
    co_await engine::waitSeconds(0.3);
    wait = true;
}

engine::Routine shop_bag_seed_move::landed() {
    // With an eating sound the object lives 1.25 s after landing, without one 0.25 s.
    if (engine::AudioSource* eat = audio_eat_1.get()) {
        eat->play();
        co_await engine::waitSeconds(1);
    }
    co_await engine::waitSeconds(0.25);
    if (auto* shop = HubContext::portOn<ui_shop_manager_cardPort>("ui_shop_manager")) shop->text_get_big();
    engine::destroy(gameObject());
}

void shop_bag_seed_move::bind(engine::TypeBuilder<shop_bag_seed_move>& type) {
    type.field("speed", &shop_bag_seed_move::speed)
        .field("go", &shop_bag_seed_move::go)
        .field("big_target", &shop_bag_seed_move::big_target)
        .field("big_size", &shop_bag_seed_move::big_size)
        .field("audio_eat_1", &shop_bag_seed_move::audio_eat_1);
}
