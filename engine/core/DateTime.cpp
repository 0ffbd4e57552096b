/*
 * Turns calendar parts into one count of milliseconds and back again. fromParts() builds the
 * count, and the getters derive their part from it on each call, so no two parts can disagree. Day
 * and time of day are split with floored division, which also holds for the negative counts before
 * 1970.
 */
#include "engine/core/DateTime.h"

#include <chrono>
#include <cmath>
#include <cstdio>

namespace engine {
namespace {

using namespace std::chrono;

constexpr std::int64_t kDay = 86400000;

// Rounds down where / rounds towards zero: one millisecond before the epoch, -1, gives day -1 and
// 86399999 ms of that day, so 1969/12/31 23:59:59 and not day 0 with a negative time.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

year_month_day ymd(std::int64_t ms) { return year_month_day{sys_days{days{floorDiv(ms, kDay)}}}; }

std::int64_t msOfDay(std::int64_t ms) { return ms - floorDiv(ms, kDay) * kDay; }

}  // namespace

DateTime DateTime::fromParts(int y, int mo, int d, int h, int mi, int s, int milli) {
    auto dayCount = sys_days{std::chrono::year{y} / std::chrono::month{static_cast<unsigned>(mo)} /
                             std::chrono::day{static_cast<unsigned>(d)}}
                        .time_since_epoch()
                        .count();
    // Time parts carry over instead of being limited: hour 25 lands at 01:00 on the next day. The
    // LL factors keep the sum in 64 bits.
    return DateTime(static_cast<std::int64_t>(dayCount) * kDay + ((h * 60LL + mi) * 60LL + s) * 1000LL + milli);
}

int DateTime::year() const { return static_cast<int>(ymd(ms_).year()); }
int DateTime::month() const { return static_cast<int>(static_cast<unsigned>(ymd(ms_).month())); }
int DateTime::day() const { return static_cast<int>(static_cast<unsigned>(ymd(ms_).day())); }
int DateTime::hour() const { return static_cast<int>(msOfDay(ms_) / 3600000); }
int DateTime::minute() const { return static_cast<int>(msOfDay(ms_) / 60000 % 60); }
int DateTime::second() const { return static_cast<int>(msOfDay(ms_) / 1000 % 60); }
int DateTime::millisecond() const { return static_cast<int>(msOfDay(ms_) % 1000); }

int DateTime::dayOfWeek() const { return static_cast<int>(weekday{sys_days{days{floorDiv(ms_, kDay)}}}.c_encoding()); }

int DateTime::dayOfYear() const {
    auto d = ymd(ms_);
    auto first = sys_days{d.year() / std::chrono::January / 1};
    return static_cast<int>((sys_days{d} - first).count()) + 1;
}

DateTime DateTime::date() const { return DateTime(floorDiv(ms_, kDay) * kDay); }

DateTime DateTime::addSeconds(double s) const {
    // Rounds to the nearest millisecond rather than cutting: 1.0006 s adds 1001 ms.
    return DateTime(ms_ + static_cast<std::int64_t>(std::llround(s * 1000.0)));
}

std::string DateTime::toString() const {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d/%02d/%02d %02d:%02d:%02d", year(), month(), day(), hour(), minute(), second());
    return buf;
}

}  // namespace engine
