/*
 * Plays an animation at start: the bound one if set, otherwise one found on its own object.
 */
#include "ui/play_ani.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"

void play_ani::start() {
    if (!ani) ani = getComponent<engine::Animation>();
    if (engine::Animation* a = ani.get()) a->play();
}

void play_ani::bind(engine::TypeBuilder<play_ani>& type) { type.field("ani", &play_ani::ani); }
