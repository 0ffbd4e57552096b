/*
 * Gates the wheel's sounds on the Sound_effect switch of print_Etc and plays a source only if it
 * exists; a missing hub or component counts as sound on.
 */
#include "minigames/WheelSounds.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "shell/print_Etc.h"

namespace minigames {

bool wheelSoundsOn() {
    engine::GameObject* hub = engine::GameObject::find("Game_manager");
    const print_Etc* etc = hub ? hub->getComponent<print_Etc>() : nullptr;
    return !etc || etc->Sound_effect();
}

void playIf(engine::AudioSource* source) {
    if (source) source->play();
}

}  // namespace minigames
