#pragma once
// A local wall-clock date-time with millisecond precision (no time zone: it is what the
// device shows). Calendar arithmetic goes through whole milliseconds so that adding and
// subtracting is exact.
#include <cstdint>
#include <string>

namespace engine {

class DateTime {
public:
    DateTime() = default;
    static DateTime fromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                              int millisecond = 0);
    static DateTime fromMilliseconds(std::int64_t sinceEpoch) { return DateTime(sinceEpoch); }

    int year() const;
    int month() const;  // 1..12
    int day() const;    // 1..31
    int hour() const;
    int minute() const;
    int second() const;
    int millisecond() const;
    int dayOfWeek() const;  // 0 = Sunday
    int dayOfYear() const;  // 1..366
    DateTime date() const;  // midnight of the same day

    std::int64_t milliseconds() const { return ms_; }  // since 1970-01-01 00:00 local
    double totalSeconds() const { return static_cast<double>(ms_) / 1000.0; }
    DateTime addSeconds(double s) const;
    DateTime addDays(double d) const { return addSeconds(d * 86400.0); }
    // Seconds from other to this (positive when this is later).
    double secondsSince(const DateTime& other) const { return static_cast<double>(ms_ - other.ms_) / 1000.0; }
    // "yyyy/MM/dd HH:mm:ss"
    std::string toString() const;

    friend auto operator<=>(const DateTime&, const DateTime&) = default;

private:
    explicit DateTime(std::int64_t ms) : ms_(ms) {}
    std::int64_t ms_ = 0;
};

}  // namespace engine
