/*
 * Registers the group's fields under string names, which do not follow a renamed C++ member by
 * themselves.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/Registry.h"

namespace engine {

void CanvasGroup::bind(TypeBuilder<CanvasGroup>& type) {
    type.field("alpha", &CanvasGroup::alpha)
        .field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .field("interactable", &CanvasGroup::interactable)
        .field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

}  // namespace engine
