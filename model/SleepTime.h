#pragma once

#include "model/DateTime.h"

// The creature's sleep schedule of the day of `now`. The night runs from 23:00 to 05:00 of the
// next day; before 05:00 `now` is still in the night that began at 23:00 the day before.
struct SleepTime {
    explicit SleepTime(DateTime now)
        : PMStart(nightStart(now)),
          AMStart(now.date() + std::chrono::hours(13)),
          AMEnd(now.date() + std::chrono::hours(15)),
          AMRandom(now.date() + std::chrono::hours(18)) {}

    DateTime PMStart;   // start of the night's sleep
    DateTime AMStart;   // start of the afternoon nap window
    DateTime AMEnd;     // end of the afternoon nap window
    DateTime AMRandom;  // end of the window in which a random nap can start

    // The end of the night's sleep: 05:00 of the day after `now`, or of `now`'s day before 05:00.
    static DateTime PMEnd(DateTime now) { return nightStart(now).date() + std::chrono::hours(24 + 5); }

private:
    static DateTime nightStart(DateTime now) {
        const DateTime day =
            now < now.date() + std::chrono::hours(5) ? now.date() - std::chrono::hours(24) : now.date();
        return day + std::chrono::hours(23);
    }
};
