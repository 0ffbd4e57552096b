/*
 * Registers this road generator by reusing the bindings of its base class.
 */
#include "minigames/RunRun3_MapCreater.h"

#include "engine/core/Registry.h"

namespace RunRun3 {

void MapCreater::bind(engine::TypeBuilder<MapCreater>& type) { type.inherit(&RunRun2::MapCreater::bind); }

}  // namespace RunRun3
