/*
 * Registers the group with LayoutGroup's bindings and adds none of its own.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include "engine/core/Registry.h"

namespace engine {

void VerticalLayoutGroup::bind(TypeBuilder<VerticalLayoutGroup>& type) { type.inherit(&LayoutGroup::bind); }

}  // namespace engine
