/*
 * Draws once at scene start whether the rock stays, then has a kept one wait up to 2.5 s before it
 * plays.
 */
#include "minigames/ROCKKKKKK.h"

#include "engine/core/Random.h"
#include "engine/Engine.h"
#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "state/HubContext.h"

void ROCKKKKKK::start() {
    // The draw has ten equal outcomes, 0 to 9, and only 0 keeps the rock.
    if (HubContext::random().rangeInclusive(0, 9) != 0) {
        engine::destroy(gameObject());
        return;
    }
    if (!GetAnimation.get()) GetAnimation = getComponent<engine::Animation>();
    startRoutine(playLater());
}

engine::Routine ROCKKKKKK::playLater() {
    co_await engine::waitSeconds(HubContext::random().range(0.0f, 2.5f));
    // Read after the wait, as the component may be gone by then.
    if (engine::Animation* animation = GetAnimation.get()) animation->play("");
}

void ROCKKKKKK::bind(engine::TypeBuilder<ROCKKKKKK>& type) { type.field("GetAnimation", &ROCKKKKKK::GetAnimation); }
