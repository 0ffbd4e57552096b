/*
 * Registers the group with the fields it inherits from LayoutGroup.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

#include "engine/core/Registry.h"

namespace engine {

void HorizontalLayoutGroup::bind(TypeBuilder<HorizontalLayoutGroup>& type) { type.inherit(&LayoutGroup::bind); }

}  // namespace engine
