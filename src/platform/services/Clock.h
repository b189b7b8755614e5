#pragma once
// Clocks as services: the trusted clock (UTC, robust to the device clock being changed) and the
// device's local calendar (local time). Headless runs use ManualClock and move it with game time.
#include <cstdint>
#include <memory>

#include "platform/services/DateTime.h"

namespace drift {

class IClock {
public:
    virtual ~IClock() = default;
    virtual DateTime Now() const = 0;
    DateTime Today() const { return Now().Date(); }
    // The UTC moment of a time read off this clock's face; a UTC clock gives it back unchanged. Used
    // to read times that older builds saved in local time.
    virtual DateTime ToUtc(DateTime onThisClock) const { return onThisClock; }
    // A time this clock has shown before (the last save's). A clock that must never run backwards
    // reads no earlier than that from now on; the others ignore it.
    virtual void NeverBefore(DateTime) {}
};

class ManualClock : public IClock {
public:
    explicit ManualClock(DateTime start = DateTime::FromParts(2026, 1, 1, 12, 0, 0)) : now_(start) {}
    DateTime Now() const override { return now_; }
    DateTime ToUtc(DateTime t) const override { return t.AddSeconds(-utcOffsetSeconds); }
    void Set(DateTime t) { now_ = t; }
    void Advance(double seconds) { now_ = now_.AddSeconds(seconds); }

    // How far this clock's face is ahead of UTC (a local clock's zone).
    double utcOffsetSeconds = 0;

private:
    DateTime now_;
};

enum class ClockZone { Local, Utc };

// The machine's clock, in local time or in UTC.
class SystemClock : public IClock {
public:
    explicit SystemClock(ClockZone zone = ClockZone::Local) : zone_(zone) {}
    DateTime Now() const override;
    // For the local face: the machine's time zone rules at that date (an hour that a change to
    // summer time skips is read as if it had not been skipped).
    DateTime ToUtc(DateTime onThisClock) const override;

private:
    ClockZone zone_;
};

// The programs' trusted clock over a source clock (the system clock in UTC): it never reads earlier
// than it has read before, nor earlier than a time passed to NeverBefore. When the source is set
// back, this clock goes on from where it was at the source's pace, so the time the source jumped
// back is never counted twice; a source set forward is taken as it is.
class TrustedClock : public IClock {
public:
    explicit TrustedClock(std::unique_ptr<IClock> source) : source_(std::move(source)) {}
    DateTime Now() const override;
    void NeverBefore(DateTime t) override;

private:
    std::unique_ptr<IClock> source_;
    // Single-threaded like the rest of the game: Now() keeps the latest reading.
    mutable int64_t aheadMicros_ = 0;  // how far this clock is ahead of its source
    mutable DateTime latest_ = DateTime::FromMicros(INT64_MIN);
};

}  // namespace drift
