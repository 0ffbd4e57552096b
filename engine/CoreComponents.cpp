/*
 * Registers the two transform types under the names that the registry finds them by.
 */
#include "engine/CoreComponents.h"

#include "engine/RectTransform.h"
#include "engine/Registry.h"

namespace engine {

void registerCoreComponents(Registry& registry) {
    registry.add<Transform>("Transform");
    registry.add<RectTransform>("RectTransform");
}

}  // namespace engine
