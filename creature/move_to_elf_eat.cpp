/*
 * Flies the fruit to "suck_in" once go is set, following the target's current position each frame.
 * Arrival is handled once: the effect is spawned and a routine removes the fruit after a second,
 * while update goes on moving and shrinking it.
 */
#include "creature/move_to_elf_eat.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "state/HubContext.h"

void move_to_elf_eat::start() {
    target = engine::GameObject::find("suck_in");
    ran = HubContext::random().range(-1.7f, 1.7f);
    audio_eat_1 = getComponent<engine::AudioSource>();
    const engine::GameObject* sound = engine::GameObject::find("audio_get");
    const auto* switched = sound ? sound->getComponent<engine::AudioSource>() : nullptr;
    // The fruit's own sound follows the on or off state of "audio_get", and stays off when that
    // object or its audio source is missing.
    if (engine::AudioSource* own = audio_eat_1.get()) own->setEnabled(switched && switched->enabled());
}

void move_to_elf_eat::update() {
    if (!target) target = engine::GameObject::find("suck_in");
    engine::GameObject* aim = target.get();
    if (!go || !aim) return;
    engine::Transform* t = transform();
    t_pos = aim->transform()->position();
    engine::Vector3 p = t->position();
    // Speed is a share of the remaining way per frame: at 0.23 a gap of 10 becomes 7.7. The cap at
    // 1 prevents overshooting.
    p = p + (t_pos - p) * std::min(speed, 1.0f);
    const float d = engine::Vector3::distance(t_pos, p);
    // The push shrinks with the distance, so the curve fades out at the target. With d 1 and ran
    // 1.7 it is 0.17 right and 0.17 down.
    p = p + engine::Vector3{d * ran * 0.1f, -d * ran * 0.1f, 0};
    t->setPosition(p);
    const engine::Vector3 s = t->localScale();
    t->setLocalScale(s - s * std::min(speed * 0.5f, 1.0f));
    // The flag keeps later frames, which are still close to the target, from spawning the effect
    // and starting the routine again.
    if (d < 0.05f && !stop) {
        stop = true;
        if (auto prefab = effect.empty() ? nullptr : engine::Resources::load<engine::Prefab>(effect)) {
            engine::GameObject* left = engine::instantiate(*prefab);
            left->transform()->setPosition(p);
        }
        startRoutine(des());
    }
}

engine::Routine move_to_elf_eat::des() {
    co_await engine::waitSeconds(1);
    engine::destroy(gameObject());
}

void move_to_elf_eat::bind(engine::TypeBuilder<move_to_elf_eat>& type) {
    type.field("speed", &move_to_elf_eat::speed)
        .field("go", &move_to_elf_eat::go)
        .field("effect", &move_to_elf_eat::effect);
}
