/*
 * Takes over the handlers bound by StageTouchArea, adding none.
 */
#include "creature/TouchAddintiCry.h"

#include "engine/core/Registry.h"

void TouchAddintiCry::bind(engine::TypeBuilder<TouchAddintiCry>& type) { type.inherit(&StageTouchArea::bind); }
