#pragma once
// When the save frame saves on its own: every interval of play (a preference, clamped to 10 s ..
// 5 min), and after a failed save again sooner, first after 10 s, then after twice as long each
// time, never later than the interval.
namespace drift {

class AutosaveSchedule {
public:
    static constexpr double kDefaultSeconds = 30;
    static constexpr double kMinSeconds = 10;
    static constexpr double kMaxSeconds = 300;

    // NaN gives the default.
    static double Clamp(double seconds);

    // Also starts counting the new interval afresh (a retry that is due sooner stays).
    void SetInterval(double seconds);
    double interval() const { return interval_; }
    // Adds seconds of play; true when a save is due.
    bool Tick(double seconds);
    // After any save (an autosave or one at pause or quit): the next one is a full interval away,
    // or a retry delay after a failure.
    void Saved(bool succeeded);
    double untilNext() const { return untilNext_; }

private:
    double interval_ = kDefaultSeconds;
    double untilNext_ = kDefaultSeconds;
    double retry_ = 0;  // the last retry delay; 0 while saves succeed
};

}  // namespace drift
