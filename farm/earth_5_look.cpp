/*
 * Registers goback, the flag the visibility callbacks switch, by name.
 */
#include "farm/earth_5_look.h"

#include "engine/core/Registry.h"

void earth_5_look::bind(engine::TypeBuilder<earth_5_look>& type) { type.field("goback", &earth_5_look::goback); }
