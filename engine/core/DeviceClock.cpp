/*
 * Reads the system clock as a local date-time, unless the current engine supplies its own clock.
 */
#include "engine/core/DeviceClock.h"

#include <chrono>
#include <ctime>

#include "engine/Engine.h"

namespace engine {

DateTime SystemDeviceClock::localNow() const {
    auto now = std::chrono::system_clock::now();
    std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    // Taken from the same reading as t, so that seconds and milliseconds belong together.
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    // tm counts years from 1900 and months from 0.
    return DateTime::fromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                               local.tm_sec, static_cast<int>(ms));
}

DateTime DeviceClock::now() {
    if (Engine* e = Engine::current()) return e->deviceClock().localNow();
    return SystemDeviceClock{}.localNow();
}

}  // namespace engine
