/*
 * Draws a number below Probability and removes the object unless it is 0; a Probability of 1 or
 * less keeps it.
 */
#include "minigames/RunRun3_BananaIns.h"

#include "engine/Engine.h"
#include "engine/core/Registry.h"

namespace RunRun3 {

void BananaIns::start() {
    if (Probability > 1 && engine::Engine::current()->random().range(0, Probability) != 0)
        engine::destroy(gameObject());
}

void BananaIns::bind(engine::TypeBuilder<BananaIns>& type) { type.field("Probability", &BananaIns::Probability); }

}  // namespace RunRun3
