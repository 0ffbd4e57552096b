/*
 * Runs one routine that lowers the game clock and raises it again, with slowed_ marking the span
 * in which onDisable must do the raising instead.
 */
#include "minigames/RunRun3_TimeScalControl.h"

#include "engine/core/Registry.h"
#include "engine/core/Time.h"

namespace RunRun3 {

void TimeScalControl::Slowmotion() {
    if (slow_.running()) return;
    slow_ = startRoutine(slow());
}

engine::Routine TimeScalControl::slow() {
    engine::Time::setTimeScale(0.2);
    slowed_ = true;
    // The wait counts game seconds, so at scale 0.2 the default 0.3 lasts about 1.5 real seconds.
    co_await engine::waitSeconds(SlowTime);
    engine::Time::setTimeScale(1);
    slowed_ = false;
}

void TimeScalControl::onDisable() {
    stopRoutine(slow_);
    if (!slowed_) return;
    slowed_ = false;
    engine::Time::setTimeScale(1);
}

void TimeScalControl::bind(engine::TypeBuilder<TimeScalControl>& type) {
    type.field("SlowTime", &TimeScalControl::SlowTime).method("Slowmotion", &TimeScalControl::Slowmotion);
}

}  // namespace RunRun3
