/*
 * Looks the source up by name on each call; a missing object or source counts as off.
 */
#include "farm/SceneSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

namespace farm {

bool pickupSoundOn() {
    engine::GameObject* get = engine::GameObject::find("audio_get");
    engine::AudioSource* source = get ? get->getComponent<engine::AudioSource>() : nullptr;
    return source && source->enabled();
}

}  // namespace farm
