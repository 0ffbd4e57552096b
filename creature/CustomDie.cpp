/*
 * Schedules a single delayed destroy from start(), so changing DelayTime afterwards has no effect.
 */
#include "creature/CustomDie.h"

#include "engine/Engine.h"
#include "engine/core/Registry.h"

void CustomDie::start() { engine::destroy(gameObject(), DelayTime); }

void CustomDie::bind(engine::TypeBuilder<CustomDie>& type) { type.field("DelayTime", &CustomDie::DelayTime); }
