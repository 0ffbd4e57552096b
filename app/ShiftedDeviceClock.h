#pragma once
// The system's local time moved forward by what an input script asked for, so a scripted run
// can let crops ripen without waiting for them.
#include "engine/core/DeviceClock.h"

namespace app {

class ShiftedDeviceClock final : public engine::DeviceClock {
public:
    engine::DateTime localNow() const override;
    void advance(double seconds) { shift_ += seconds; }

private:
    engine::SystemDeviceClock system_;
    double shift_ = 0;
};

}  // namespace app
