#include "app/ShiftedDeviceClock.h"

#include "engine/Engine.h"

namespace app {

engine::DateTime ShiftedDeviceClock::localNow() const {
    if (!engine_ || !anchor_) return system_.localNow().addSeconds(shift_);
    return anchor_->addSeconds(engine_->time().unscaledTime - anchorFrames_ + shift_ - anchorShift_);
}

void ShiftedDeviceClock::followFrames(const engine::Engine& engine) {
    // On a whole second: the game reads the clock in whole seconds, and a fraction left here
    // would round the same frames into other seconds on another run.
    const engine::DateTime now = localNow();
    anchor_ = now.addSeconds(-now.millisecond() / 1000.0);
    engine_ = &engine;
    anchorFrames_ = engine.time().unscaledTime;
    anchorShift_ = shift_;
}

}  // namespace app
