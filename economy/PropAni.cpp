/*
 * Plays a clip once, when the hub clock has passed a time fixed at start.
 */
#include "economy/PropAni.h"

#include "engine/animation/Animation.h"
#include "engine/core/Registry.h"
#include "state/HubContext.h"

void PropAni::start() { time = HubContext::clock() + 3; }

void PropAni::update() {
    // ok is set below even when prop13 is empty, so nothing is retried.
    if (ok || HubContext::clock() <= time) return;
    if (engine::Animation* egg = prop13.get()) egg->play("eggBreak");
    ok = true;
}

void PropAni::bind(engine::TypeBuilder<PropAni>& type) {
    type.field("prop13", &PropAni::prop13).field("time", &PropAni::time).field("ok", &PropAni::ok);
}
