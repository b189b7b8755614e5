/*
 * Turns a span in seconds into the short countdown text.
 */
#include "boosts/BoostClock.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace drift {

std::string BoostClock::FormatTime(double seconds) {
    // The negated test also catches NaN, which fails every comparison.
    if (!(seconds > 0)) seconds = 0;
    if (!std::isfinite(seconds)) seconds = 0;
    const int64_t whole = int64_t(seconds);  // the components are cut, not rounded
    // Hours are the part within a day: 90000 seconds are 25 hours and read 01:00.
    const int64_t hours = whole / 3600 % 24, minutes = whole / 60 % 60, secs = whole % 60;
    char text[32];
    if (seconds >= 3600)
        std::snprintf(text, sizeof text, "%02lld:%02lld", (long long)hours, (long long)minutes);
    else
        std::snprintf(text, sizeof text, "%02lld:%02lld", (long long)minutes, (long long)secs);
    return text;
}

}  // namespace drift
