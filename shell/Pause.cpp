/*
 * Toggles the engine's time scale; resuming sets 1, whatever it was before pausing.
 */
#include "shell/Pause.h"

#include "engine/core/Registry.h"
#include "engine/core/Time.h"

void Pause::ClickPause() { engine::Time::setTimeScale(engine::Time::timeScale() <= 0 ? 1 : 0); }

void Pause::bind(engine::TypeBuilder<Pause>& type) { type.method("ClickPause", &Pause::ClickPause); }
