/*
 * Registers showMaskGraphic by name, the one setting a Mask has.
 */
#include "engine/ui/Mask.h"

#include "engine/core/Registry.h"

namespace engine {

void Mask::bind(TypeBuilder<Mask>& type) { type.field("showMaskGraphic", &Mask::showMaskGraphic); }

}  // namespace engine
