#include "state/DeviceTime.h"

#include <cmath>

#include "engine/DeviceClock.h"

DateTime DeviceTime::now() {
    const engine::DateTime t = engine::DeviceClock::now();
    return DateTime(1970, 1, 1) + DateTime::Duration(t.milliseconds() * 1000LL);
}

DateTime DeviceTime::addSeconds(const DateTime& t, double seconds) {
    const double ms = seconds * 1000.0;
    const auto whole = static_cast<std::int64_t>(ms >= 0 ? std::floor(ms + 0.5) : std::ceil(ms - 0.5));
    return t + DateTime::Duration(whole * 1000LL);
}
