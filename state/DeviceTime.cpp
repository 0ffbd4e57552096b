/*
 * Rounds seconds to whole milliseconds, then adds them as DateTime::Duration counts of 1000 each.
 */
#include "state/DeviceTime.h"

#include <cmath>

DateTime DeviceTime::addSeconds(const DateTime& t, double seconds) {
    const double ms = seconds * 1000.0;
    const auto whole = static_cast<std::int64_t>(ms >= 0 ? std::floor(ms + 0.5) : std::ceil(ms - 0.5));
    return t + DateTime::Duration(whole * 1000LL);
}
