/*
 * Registers pos_set by name, so that an animation event can call it.
 */
#include "ui/menu_isok.h"

#include "engine/core/Registry.h"

void menu_isok::bind(engine::TypeBuilder<menu_isok>& type) { type.method("pos_set", &menu_isok::pos_set); }
