/*
 * Converts between calendar parts and one signed count of microseconds since 1970. FromParts
 * checks and packs the parts, and the getters work them out again from the count at each call,
 * splitting it into a day number and the time within that day. Both halves rest on FloorDiv, which
 * keeps dates before 1970 right.
 */
#include "platform/services/DateTime.h"

#include <chrono>
#include <cstdio>
#include <stdexcept>

namespace drift {

namespace {
constexpr int64_t kMicrosPerDay = 86400000000LL;

// Rounds down where / rounds towards zero: one microsecond before 1970 is day -1, not day 0.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

std::chrono::year_month_day Ymd(int64_t micros) {
    return std::chrono::year_month_day{std::chrono::sys_days{std::chrono::days{FloorDiv(micros, kMicrosPerDay)}}};
}
// Stays within 0..86399999999 for negative times too: -1 gives 86399999999, the last microsecond
// of the day before.
int64_t MicrosOfDay(int64_t micros) { return micros - FloorDiv(micros, kMicrosPerDay) * kMicrosPerDay; }
}  // namespace

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second) {
    using namespace std::chrono;
    year_month_day ymd{std::chrono::year{year}, std::chrono::month{unsigned(month)}, std::chrono::day{unsigned(day)}};
    // ymd.ok() refuses days the month lacks, such as 30 February.
    if (month < 1 || month > 12 || day < 1 || !ymd.ok() || year < 1 || year > 9999 || hour < 0 || hour > 23 ||
        minute < 0 || minute > 59 || second < 0 || second > 59)
        throw std::invalid_argument("not a valid date-time");
    int64_t days = sys_days{ymd}.time_since_epoch().count();
    return DateTime(days * kMicrosPerDay + (int64_t(hour) * 3600 + minute * 60 + second) * 1000000LL);
}

int DateTime::Year() const { return int(Ymd(micros_).year()); }
int DateTime::Month() const { return int(unsigned(Ymd(micros_).month())); }
int DateTime::Day() const { return int(unsigned(Ymd(micros_).day())); }
int DateTime::Hour() const { return int(MicrosOfDay(micros_) / 3600000000LL); }
// For 14:05:09 the division gives 845 whole minutes, and 845 % 60 is 5.
int DateTime::Minute() const { return int(MicrosOfDay(micros_) / 60000000LL % 60); }
int DateTime::Second() const { return int(MicrosOfDay(micros_) / 1000000LL % 60); }
int DateTime::DayOfWeek() const {
    int64_t days = FloorDiv(micros_, kMicrosPerDay);
    // Adding 7 lifts a negative remainder: day -1 gives (-1 + 7 + 4) % 7 = 3, a Wednesday.
    return int(((days % 7) + 7 + 4) % 7);  // 1970-01-01 was a Thursday
}
DateTime DateTime::Date() const { return DateTime(FloorDiv(micros_, kMicrosPerDay) * kMicrosPerDay); }

std::string DateTime::ToString() const {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", Year(), Month(), Day(), Hour(), Minute(),
                  Second());
    return buf;
}

std::string DateTime::CompactString() const {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d%02d%02dT%02d%02d%02d", Year(), Month(), Day(), Hour(), Minute(), Second());
    return buf;
}

}  // namespace drift
