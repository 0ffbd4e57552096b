/*
 * Registers guid, count and Mode with the engine; Prop stays unregistered.
 */
#include "economy/PropObj.h"

#include "engine/core/Registry.h"

void PropObj::bind(engine::TypeBuilder<PropObj>& type) {
    type.field("guid", &PropObj::guid).field("count", &PropObj::count).field("Mode", &PropObj::Mode);
}
