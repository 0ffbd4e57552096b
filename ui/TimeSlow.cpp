#include "ui/TimeSlow.h"

#include "engine/Registry.h"
#include "engine/Time.h"

void TimeSlow::update() { engine::Time::setTimeScale(Slow); }

void TimeSlow::bind(engine::TypeBuilder<TimeSlow>& type) { type.field("Slow", &TimeSlow::Slow); }
