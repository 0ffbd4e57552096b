#pragma once
// Source of real (unscaled) seconds for the frame loop. The loop measures each frame's
// delta from it; tests inject a ManualEngineClock or step frames with a fixed delta.
#include <chrono>

namespace engine {

class EngineClock {
public:
    virtual ~EngineClock() = default;
    // Monotonic seconds since an arbitrary origin.
    virtual double seconds() = 0;
};

class SteadyEngineClock final : public EngineClock {
public:
    double seconds() override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }
};

class ManualEngineClock final : public EngineClock {
public:
    double seconds() override { return now_; }
    void advance(double s) { now_ += s; }
    void set(double s) { now_ = s; }

private:
    double now_ = 0;
};

}  // namespace engine
