/*
 * Writes the global time scale on every update, so a value set elsewhere lasts only until the next
 * one.
 */
#include "ui/TimeSlow.h"

#include "engine/core/Registry.h"
#include "engine/core/Time.h"

void TimeSlow::update() { engine::Time::setTimeScale(Slow); }

void TimeSlow::bind(engine::TypeBuilder<TimeSlow>& type) { type.field("Slow", &TimeSlow::Slow); }
