/*
 * Counts collisions that involve a physics body and plays the source on "audio_crush" for each;
 * the count rises even when that object or its source is missing.
 */
#include "minigames/audio_play_capsule.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"

void audio_play_capsule::onCollisionEnter2D(const engine::Collision2D& collision) {
    if (!collision.otherBody) return;
    ++count;
    if (engine::GameObject* crush = engine::GameObject::find("audio_crush"))
        if (auto* source = crush->getComponent<engine::AudioSource>()) source->play();
}

void audio_play_capsule::bind(engine::TypeBuilder<audio_play_capsule>& type) {
    type.field("count", &audio_play_capsule::count);
}
