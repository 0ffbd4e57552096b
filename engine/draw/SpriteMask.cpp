/*
 * Registers the mask's fields by name; the strings are separate from the C++ member names, so
 * renaming a member leaves them unchanged.
 */
#include "engine/draw/SpriteMask.h"

#include "engine/core/Registry.h"
#include "engine/ui/InterfaceFields.h"

namespace engine {

void SpriteMask::bind(TypeBuilder<SpriteMask>& type) {
    type.field("sprite", &SpriteMask::sprite)
        .field("isCustomRangeActive", &SpriteMask::isCustomRangeActive)
        .field("frontSortingOrder", &SpriteMask::frontSortingOrder)
        .field("backSortingOrder", &SpriteMask::backSortingOrder);
}

}  // namespace engine
