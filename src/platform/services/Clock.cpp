/*
 * Reads the machine's clock as calendar time and turns local readings back into UTC by the C
 * library's time zone rules. TrustedClock adds an offset to another clock's reading and remembers
 * the latest result, so its Now() changes state although it is const.
 */
#include "platform/services/Clock.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace drift {

namespace {
int64_t UnixMicrosNow() {
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}
}  // namespace

DateTime SystemClock::Now() const {
    const int64_t us = UnixMicrosNow();
    // DateTime counts from 1970-01-01 00:00 without a zone, so a UTC reading is the Unix time itself.
    if (zone_ == ClockZone::Utc) return DateTime::FromMicros(us);
    // The remainder is brought into 0..999999 because % follows the sign of us: -1 gives micros
    // 999999 and t -1.
    const int64_t micros = ((us % 1000000) + 1000000) % 1000000;
    std::time_t t = std::time_t((us - micros) / 1000000);
    std::tm local{};
    localtime_r(&t, &local);
    // localtime_r can report second 60 for a leap second, which FromParts would refuse with an
    // exception.
    DateTime whole = DateTime::FromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                                         local.tm_min, std::min(local.tm_sec, 59));
    return DateTime::FromMicros(whole.Micros() + micros);
}

DateTime SystemClock::ToUtc(DateTime t) const {
    if (zone_ == ClockZone::Utc) return t;
    std::tm local{};
    local.tm_year = t.Year() - 1900;
    local.tm_mon = t.Month() - 1;
    local.tm_mday = t.Day();
    local.tm_hour = t.Hour();
    local.tm_min = t.Minute();
    local.tm_sec = t.Second();
    // -1 lets mktime work out whether summer time holds at that date.
    local.tm_isdst = -1;
    const std::time_t unix = std::mktime(&local);
    if (unix == std::time_t(-1)) return t;
    const int64_t fraction = t.Micros() - DateTime::FromParts(t.Year(), t.Month(), t.Day(), t.Hour(), t.Minute(),
                                                              t.Second())
                                              .Micros();
    return DateTime::FromMicros(int64_t(unix) * 1000000 + fraction);
}

DateTime TrustedClock::Now() const {
    DateTime t = DateTime::FromMicros(source_->Now().Micros() + aheadMicros_);
    if (t < latest_) {
        // With no offset yet and a last reading of 130, a source that drops to 100 adds 30: this
        // call gives 130 again, and a source at 105 then gives 135.
        aheadMicros_ += latest_.Micros() - t.Micros();
        t = latest_;
    }
    latest_ = t;
    return t;
}

void TrustedClock::NeverBefore(DateTime shown) {
    const DateTime now = Now();
    if (now < shown) aheadMicros_ += shown.Micros() - now.Micros();
    latest_ = std::max(latest_, shown);
}

}  // namespace drift
