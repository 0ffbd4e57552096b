/*
 * Holds in time the clock value after which the next strike comes. start adds the first delay to
 * the field's value, and each strike sets the next from the current clock, so a long pause yields
 * one strike and not a series.
 */
#include "farm/thunder_con.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "state/HubContext.h"

void thunder_con::start() {
    i = HubContext::random().rangeInclusive(7, 19);
    time += static_cast<float>(i);
}

void thunder_con::update() {
    const float clock = HubContext::clock();
    if (!(time < clock)) return;
    i = HubContext::random().rangeInclusive(6, 20);
    // A strike at clock 100 with a draw of 8 makes the next one due just after 108.
    time = clock + static_cast<float>(i);
    if (auto* animator = getComponent<engine::Animator>()) animator->setTrigger("go");
    if (auto* sound = getComponent<engine::AudioSource>()) sound->play();
}

void thunder_con::bind(engine::TypeBuilder<thunder_con>& type) {
    type.field("time", &thunder_con::time).field("i", &thunder_con::i);
}
