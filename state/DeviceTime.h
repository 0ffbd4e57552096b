#pragma once

#include <cstdint>

#include "model/DateTime.h"

// The few date steps the rules take, to the millisecond as the device's clock steps.
class DeviceTime {
public:
    // Seconds from `from` to `to` (negative when `to` is earlier).
    static double secondsBetween(const DateTime& from, const DateTime& to) {
        return static_cast<double>((to - from).count()) / 1e6;
    }
    // A moment plus a number of seconds, rounded to the millisecond (halves away from zero).
    static DateTime addSeconds(const DateTime& t, double seconds);
    static DateTime addMinutes(const DateTime& t, double minutes) { return addSeconds(t, minutes * 60.0); }
    static DateTime addHours(const DateTime& t, std::int64_t hours) {
        return t + DateTime::Duration(hours * 3600000000LL);
    }
};
