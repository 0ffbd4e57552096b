/*
 * Registers the hide flag by name so the engine can set it.
 */
#include "economy/UI_prop.h"

#include "engine/core/Registry.h"

void UI_prop::bind(engine::TypeBuilder<UI_prop>& type) { type.field("NeedHide", &UI_prop::NeedHide); }
