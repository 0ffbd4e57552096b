#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

enum class DayOfWeek : std::int32_t { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A local date and time without a zone, to the microsecond, from 0001-01-01 to 9999-12-31.
// The default value is the minimum date 0001-01-01 00:00:00.
class DateTime {
public:
    using Duration = std::chrono::microseconds;

    constexpr DateTime() = default;
    // The caller passes a valid calendar date and time (see tryMake for checked input).
    constexpr DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
        : us_(toMicros(year, month, day, hour, minute, second)) {}

    static bool tryMake(int year, int month, int day, int hour, int minute, int second, DateTime& out);
    // The device's local time now, to the whole second (records keep no fraction).
    static DateTime deviceNow();

    // The record text form "yyyy-MM-dd HH:mm:ss"; the fraction of a second is not written.
    std::string toString() const;
    // Reads exactly "yyyy-MM-dd HH:mm:ss" with a valid calendar date.
    static bool parse(std::string_view text, DateTime& out);

    int year() const;
    int month() const;
    int day() const;
    int hour() const { return static_cast<int>(microsOfDay() / 3600000000LL); }
    int minute() const { return static_cast<int>(microsOfDay() / 60000000LL % 60); }
    int second() const { return static_cast<int>(microsOfDay() / 1000000LL % 60); }
    int microsecond() const { return static_cast<int>(microsOfDay() % 1000000LL); }
    DayOfWeek dayOfWeek() const;
    // Midnight of the same day.
    DateTime date() const { return fromMicros(us_ - microsOfDay()); }
    // The same moment without the fraction of a second.
    DateTime wholeSeconds() const { return fromMicros(us_ - us_ % 1000000LL); }

    constexpr std::int64_t micros() const { return us_; }
    static constexpr DateTime fromMicros(std::int64_t us) {
        DateTime d;
        d.us_ = us;
        return d;
    }

    friend constexpr DateTime operator+(DateTime t, Duration d) { return fromMicros(t.us_ + d.count()); }
    friend constexpr DateTime operator-(DateTime t, Duration d) { return fromMicros(t.us_ - d.count()); }
    friend constexpr Duration operator-(DateTime a, DateTime b) { return Duration(a.us_ - b.us_); }
    friend constexpr bool operator==(const DateTime&, const DateTime&) = default;
    friend constexpr auto operator<=>(const DateTime&, const DateTime&) = default;

private:
    static constexpr std::int64_t daysFromCivil(int y, int m, int d) {
        y -= m <= 2;
        const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
        const std::int64_t yoe = y - era * 400;
        const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
        const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
        return era * 146097 + doe - 306;  // days since 0001-01-01
    }
    static constexpr std::int64_t toMicros(int y, int mo, int d, int h, int mi, int s) {
        return ((daysFromCivil(y, mo, d) * 24 + h) * 60 + mi) * 60000000LL + s * 1000000LL;
    }
    std::int64_t microsOfDay() const {
        std::int64_t r = us_ % 86400000000LL;
        return r < 0 ? r + 86400000000LL : r;
    }
    void civil(int& y, int& m, int& d) const;

    std::int64_t us_ = 0;
};
