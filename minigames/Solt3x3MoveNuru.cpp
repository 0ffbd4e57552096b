/*
 * Runs one endless routine, begun in start(), that waits and then plays a random clip on the
 * Animation of the same object.
 */
#include "minigames/Solt3x3MoveNuru.h"

#include <string>

#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "state/HubContext.h"

void Solt3x3MoveNuru::start() {
    GetAnimation = getComponent<engine::Animation>();
    startRoutine(idle());
}

engine::Routine Solt3x3MoveNuru::idle() {
    for (;;) {
        co_await engine::waitSeconds(7);
        // The upper bound is exclusive, so 1 to 4 are drawn; a new clip needs a larger bound here.
        const std::string clip = "NuruMove" + std::to_string(HubContext::random().range(1, 5));
        if (engine::Animation* a = GetAnimation.get()) a->play(clip);
    }
}

void Solt3x3MoveNuru::bind(engine::TypeBuilder<Solt3x3MoveNuru>&) {}
