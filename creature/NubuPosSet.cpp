/*
 * Asks "Game_manager" once, at start; without its port MapCode stays unchanged.
 */
#include "creature/NubuPosSet.h"

#include "state/HubContext.h"
#include "state/ports/get_map_namePort.h"

void NubuPosSet::start() {
    if (auto* map = HubContext::portOn<get_map_namePort>("Game_manager")) MapCode = map->map_code();
}
