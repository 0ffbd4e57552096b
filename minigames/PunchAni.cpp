/*
 * Registers no field or method, so a scene has nothing to set here.
 */
#include "minigames/PunchAni.h"

#include "engine/core/Registry.h"

void PunchAni::bind(engine::TypeBuilder<PunchAni>&) {}
