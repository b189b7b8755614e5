#pragma once
// Clocks as services: the trusted clock (robust to the device clock being changed) and the device's
// local calendar. Both give local time. Headless runs use ManualClock and move it with game time.
#include "platform/services/DateTime.h"

namespace drift {

class IClock {
public:
    virtual ~IClock() = default;
    virtual DateTime Now() const = 0;
    DateTime Today() const { return Now().Date(); }
};

class ManualClock : public IClock {
public:
    explicit ManualClock(DateTime start = DateTime::FromParts(2026, 1, 1, 12, 0, 0)) : now_(start) {}
    DateTime Now() const override { return now_; }
    void Set(DateTime t) { now_ = t; }
    void Advance(double seconds) { now_ = now_.AddSeconds(seconds); }

private:
    DateTime now_;
};

// The machine's clock in local time.
class SystemClock : public IClock {
public:
    DateTime Now() const override;
};

}  // namespace drift
