#include "ui/TimeSlow.h"

#include "engine/Time.h"

void TimeSlow::update() { engine::Time::setTimeScale(Slow); }
