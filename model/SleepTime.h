#pragma once

#include "model/DateTime.h"

// The creature's sleep schedule of the day of `now`.
struct SleepTime {
    explicit SleepTime(DateTime now)
        : PMStart(now.date() + std::chrono::hours(23)),
          AMStart(now.date() + std::chrono::hours(13)),
          AMEnd(now.date() + std::chrono::hours(15)),
          AMRandom(now.date() + std::chrono::hours(18)) {}

    DateTime PMStart;   // start of the night's sleep
    DateTime AMStart;   // start of the afternoon nap window
    DateTime AMEnd;     // end of the afternoon nap window
    DateTime AMRandom;  // end of the window in which a random nap can start

    // The end of the night's sleep: 05:00 of the day after `now`.
    static DateTime PMEnd(DateTime now) { return (now + std::chrono::hours(24)).date() + std::chrono::hours(5); }
};
