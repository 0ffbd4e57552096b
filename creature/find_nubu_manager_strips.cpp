/*
 * Passes this layout's panel to the shared strip helpers, which build, clear and open on it.
 */
#include "creature/StageStrips.h"
#include "creature/find_nubu_manager.h"

void find_nubu_manager::ins_prop() { creature::buildItemStrip(panel(), false); }

void find_nubu_manager::desProp() { creature::clearItemHolder(panel()); }

void find_nubu_manager::open_prop_ui() { creature::openPropBag(panel(), bookmark); }
