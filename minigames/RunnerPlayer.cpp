/*
 * Finds the player by its interface; a null object simply gives null back.
 */
#include "minigames/RunnerPlayer.h"

#include "engine/core/GameObject.h"

namespace RunRun3 {

RunnerPlayer* RunnerPlayer::on(const engine::GameObject* object) {
    return object ? object->getComponent<RunnerPlayer>() : nullptr;
}

}  // namespace RunRun3
