#include "farm/FarmComponents.h"

#include "engine/Registry.h"

namespace farm {

void registerFarmComponents(engine::Registry&) {}

}  // namespace farm
