/*
 * Takes over the handlers bound by StageTouchArea, adding none.
 */
#include "creature/TouchAddInti.h"

#include "engine/core/Registry.h"

void TouchAddInti::bind(engine::TypeBuilder<TouchAddInti>& type) { type.inherit(&StageTouchArea::bind); }
