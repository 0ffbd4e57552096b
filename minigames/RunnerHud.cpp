/*
 * Finds the HUD by its interface, so callers need not know the implementing class.
 */
#include "minigames/RunnerHud.h"

#include "engine/core/GameObject.h"

namespace RunRun3 {

RunnerHud* RunnerHud::on(const engine::GameObject* object) {
    return object ? object->getComponent<RunnerHud>() : nullptr;
}

}  // namespace RunRun3
