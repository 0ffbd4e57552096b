/*
 * Adds the core's two component types to a registry under the names that data uses.
 */
#include "engine/core/CoreComponents.h"

#include "engine/core/RectTransform.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"

namespace engine {

void registerCoreComponents(Registry& registry) {
    registry.add<Transform>("Transform");
    registry.add<RectTransform>("RectTransform");
}

}  // namespace engine
