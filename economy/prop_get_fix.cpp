/*
 * Calls set_go_move on its own object's lerp_move_ani_public; without that component nothing
 * happens.
 */
#include "economy/prop_get_fix.h"

#include "engine/core/Registry.h"
#include "ui/lerp_move_ani_public.h"

void prop_get_fix::start() {
    if (auto* slide = getComponent<lerp_move_ani_public>()) slide->set_go_move();
}

void prop_get_fix::bind(engine::TypeBuilder<prop_get_fix>&) {}
