/*
 * Plays the button's sound and sets its pressed and released scales, which are absolute: big()
 * gives 1 whatever the start scale was.
 */
#include "ui/sound.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"

void sound::play_sound() {
    engine::AudioSource* s = sounds.get();
    if (!s) return;
    // A clip that fails to load leaves the source's current one to play.
    if (!clip.empty())
        if (auto loaded = engine::Resources::load<engine::AudioClip>(clip)) s->setClip(loaded);
    s->play();
}

void sound::small() { transform()->setLocalScale({0.8f, 0.8f, 1}); }

void sound::big() { transform()->setLocalScale({1, 1, 1}); }

void sound::bind(engine::TypeBuilder<sound>& type) {
    type.field("clip", &sound::clip)
        .method("play_sound", &sound::play_sound)
        .method("small", &sound::small)
        .method("big", &sound::big);
}
