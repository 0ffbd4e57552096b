#pragma once
// The device's local date-time. Game code reads it through Engine::deviceClock() (or
// DeviceClock::now()), never from the system directly, so tests can set it at will.
#include "engine/core/DateTime.h"

namespace engine {

class DeviceClock {
public:
    virtual ~DeviceClock() = default;
    virtual DateTime localNow() const = 0;
    // The current engine's device clock (the system clock when no engine exists).
    static DateTime now();
};

class SystemDeviceClock final : public DeviceClock {
public:
    DateTime localNow() const override;
};

class ManualDeviceClock final : public DeviceClock {
public:
    explicit ManualDeviceClock(DateTime start = DateTime::fromParts(2020, 1, 1)) : now_(start) {}
    DateTime localNow() const override { return now_; }
    void set(DateTime t) { now_ = t; }
    void advance(double seconds) { now_ = now_.addSeconds(seconds); }

private:
    DateTime now_;
};

}  // namespace engine
