#pragma once
// A calendar date-time without time zone (the clocks give local time), to the microsecond.
#include <cstdint>
#include <string>

namespace drift {

class DateTime {
public:
    constexpr DateTime() = default;
    // Throws std::invalid_argument when the parts are no valid date-time.
    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static constexpr DateTime FromMicros(int64_t us) { return DateTime(us); }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    // 0 = Sunday.
    int DayOfWeek() const;
    // Midnight of the same day.
    DateTime Date() const;

    DateTime AddSeconds(double s) const { return DateTime(micros_ + int64_t(s * 1e6)); }
    DateTime AddDays(int d) const { return DateTime(micros_ + int64_t(d) * 86400000000LL); }
    // Seconds from other to this (fractional).
    double SecondsSince(DateTime other) const { return double(micros_ - other.micros_) / 1e6; }
    int64_t Micros() const { return micros_; }

    constexpr auto operator<=>(const DateTime&) const = default;
    // "2019-03-07 14:05:09", for logs.
    std::string ToString() const;
    // "20190307T140509", for file names.
    std::string CompactString() const;

private:
    constexpr explicit DateTime(int64_t us) : micros_(us) {}
    int64_t micros_ = 0;  // since 1970-01-01 00:00:00
};

}  // namespace drift
