/*
 * Converts between the single microsecond count a DateTime holds and its calendar parts, weekday
 * and text. Text comes in through parse, which checks the layout and leaves the range checks to
 * tryMake; it goes out through toString, which recovers the date with civil. The year, month and
 * day getters each run that whole conversion again.
 */
#include "model/DateTime.h"

#include "engine/core/DeviceClock.h"

#include <cstdio>

namespace {

bool isLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int daysInMonth(int y, int m) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && isLeap(y) ? 29 : days[m - 1];
}

// Does no bounds check of its own: parse tests the length first, so the indices exist. out is set
// only when all n characters are digits.
bool digits(std::string_view s, std::size_t pos, std::size_t n, int& out) {
    int v = 0;
    for (std::size_t i = pos; i < pos + n; ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        v = v * 10 + (s[i] - '0');
    }
    out = v;
    return true;
}

}  // namespace

bool DateTime::tryMake(int year, int month, int day, int hour, int minute, int second, DateTime& out) {
    if (year < 1 || year > 9999 || month < 1 || month > 12) return false;
    // Must follow the month check, because daysInMonth indexes its table with m - 1.
    if (day < 1 || day > daysInMonth(year, month)) return false;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return false;
    out = DateTime(year, month, day, hour, minute, second);
    return true;
}

void DateTime::civil(int& y, int& m, int& d) const {
    // Days since 0001-01-01, moved to the 0000-03-01 epoch of the civil algorithm.
    const std::int64_t z = (us_ - microsOfDay()) / 86400000000LL + 306;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    // Day within a 400-year era, 0 to 146096. Years start in March here, so a leap day ends its
    // year; 0001-01-01 gives doe 306, yoe 0 and mp 10, which becomes January 1 of year 1.
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

int DateTime::year() const {
    int y, m, d;
    civil(y, m, d);
    return y;
}

int DateTime::month() const {
    int y, m, d;
    civil(y, m, d);
    return m;
}

int DateTime::day() const {
    int y, m, d;
    civil(y, m, d);
    return d;
}

DayOfWeek DateTime::dayOfWeek() const {
    // 0001-01-01 was a Monday.
    std::int64_t days = (us_ - microsOfDay()) / 86400000000LL;
    // The shift by one makes Monday 1, as in the enum; before year 1 the remainder can be negative
    // and is lifted by 7.
    std::int64_t w = (days + 1) % 7;
    if (w < 0) w += 7;
    return static_cast<DayOfWeek>(w);
}

std::string DateTime::toString() const {
    int y, m, d;
    civil(y, m, d);
    // Arithmetic can carry a value past year 9999, which the four-digit template below cannot
    // hold.
    if (y < 0 || y > 9999) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", y, m, d, hour(), minute(), second());
        return buf;
    }
    // Each stored row writes its dates: the digits are put in place rather than through the
    // format parser, which was most of the time of writing a table.
    std::string s = "0000-00-00 00:00:00";
    // Fills from right to left, ending at index end: put(6, 3, 2) writes '3' at 6 and '0' at 5.
    const auto put = [&s](std::size_t end, int value, int width) {
        for (int i = 0; i < width; ++i, value /= 10) s[end - i] = static_cast<char>('0' + value % 10);
    };
    put(3, y, 4);
    put(6, m, 2);
    put(9, d, 2);
    put(12, hour(), 2);
    put(15, minute(), 2);
    put(18, second(), 2);
    return s;
}

bool DateTime::parse(std::string_view s, DateTime& out) {
    if (s.size() != 19 || s[4] != '-' || s[7] != '-' || s[10] != ' ' || s[13] != ':' || s[16] != ':') return false;
    int y, mo, d, h, mi, sec;
    if (!digits(s, 0, 4, y) || !digits(s, 5, 2, mo) || !digits(s, 8, 2, d) || !digits(s, 11, 2, h) ||
        !digits(s, 14, 2, mi) || !digits(s, 17, 2, sec))
        return false;
    return tryMake(y, mo, d, h, mi, sec, out);
}

DateTime DateTime::deviceNow() {
    const engine::DateTime now = engine::DeviceClock::now();
    return DateTime(now.year(), now.month(), now.day(), now.hour(), now.minute(), now.second());
}
