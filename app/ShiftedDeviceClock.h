#pragma once
// The system's local time moved forward by what an input script asked for, so a scripted run
// can let crops ripen without waiting for them. From a seed step on it passes with the engine's
// frames instead of the system's, so a seeded run shows the same times (a countdown on a
// picture) however fast the machine played it.
#include <optional>

#include "engine/core/DeviceClock.h"

namespace engine {
class Engine;
}

namespace app {

class ShiftedDeviceClock final : public engine::DeviceClock {
public:
    engine::DateTime localNow() const override;
    void advance(double seconds) { shift_ += seconds; }
    void followFrames(const engine::Engine& engine);

private:
    engine::SystemDeviceClock system_;
    double shift_ = 0;
    const engine::Engine* engine_ = nullptr;
    std::optional<engine::DateTime> anchor_;  // the shifted time when it began to follow
    double anchorFrames_ = 0;                 // the engine's unscaled time then
    double anchorShift_ = 0;
};

}  // namespace app
