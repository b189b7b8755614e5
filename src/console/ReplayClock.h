#pragma once
// The clocks of a recorded window game and of its replay: set from the recorded start plus the
// recorded time the program ran, and, like the desktop's trusted clock, never reading earlier than
// the latest moment the game was told to trust (NeverBefore). Both sides make the same calls, so both
// read the same.
#include "platform/services/Clock.h"

namespace drift {

class ReplayClock : public IClock {
public:
    // trusted: the trusted clock (honours NeverBefore); else the local calendar, which ignores it.
    ReplayClock(DateTime start, double utcOffsetSeconds, bool trusted)
        : start_(start), now_(start), offset_(utcOffsetSeconds), trusted_(trusted) {}
    DateTime Now() const override { return now_ < floor_ ? floor_ : now_; }
    DateTime ToUtc(DateTime t) const override { return t.AddSeconds(-offset_); }
    void NeverBefore(DateTime t) override {
        if (trusted_ && floor_ < t) floor_ = t;
    }
    // The program has run this many microseconds since the start.
    void SetElapsed(int64_t micros) { now_ = DateTime::FromMicros(start_.Micros() + micros); }

private:
    DateTime start_, now_, floor_;
    double offset_;
    bool trusted_;
};

}  // namespace drift
