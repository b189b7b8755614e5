/*
 * Counts play time down to the next save and stretches the wait after repeated failures.
 */
#include "core/AutosaveSchedule.h"

#include <algorithm>
#include <cmath>

namespace drift {

double AutosaveSchedule::Clamp(double seconds) {
    // std::clamp would let NaN through.
    if (std::isnan(seconds)) return kDefaultSeconds;
    return std::clamp(seconds, kMinSeconds, kMaxSeconds);
}

void AutosaveSchedule::SetInterval(double seconds) {
    interval_ = Clamp(seconds);
    untilNext_ = retry_ == 0 ? interval_ : std::min(untilNext_, interval_);
}

bool AutosaveSchedule::Tick(double seconds) {
    if (seconds > 0) untilNext_ -= seconds;
    // Stays true on later ticks until the count is restarted, normally by Saved.
    return untilNext_ <= 0;
}

void AutosaveSchedule::Saved(bool succeeded) {
    if (succeeded) {
        retry_ = 0;
        untilNext_ = interval_;
        return;
    }
    // At a 60 s interval, failures in a row wait 10, 20, 40, then 60 s.
    retry_ = retry_ == 0 ? kMinSeconds : std::min(retry_ * 2, interval_);
    untilNext_ = std::min(retry_, interval_);
}

}  // namespace drift
