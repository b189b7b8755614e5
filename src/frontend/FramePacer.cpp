#include "frontend/FramePacer.h"

#include <algorithm>
#include <cmath>

namespace drift {

namespace {
// Presents this much sooner than a refresh, this many times in a row, mean vsync does not wait.
constexpr double kQuickPresent = 0.5;
constexpr int kQuickPresentsToGiveUp = 8;
}  // namespace

FramePacer::FramePacer(double now) : lastInput_(now), lastFrame_(now), deadline_(now) {}

void FramePacer::SetPreferredRate(int fps) { preferred_ = fps == 30 ? 30 : 60; }

void FramePacer::SetCap(int fps) { cap_ = std::clamp(fps, 10, 240); }

void FramePacer::OnInput(double now) { lastInput_ = std::max(lastInput_, now); }

int FramePacer::Rate(double now) const {
    int rate = preferred_;
    if (now - lastInput_ >= kIdleAfter) rate = std::min(rate, kIdleRate);
    return std::min(rate, cap_);
}

void FramePacer::Pause() {
    paused_ = true;
    redraw_ = false;
}

void FramePacer::Resume(double now) {
    paused_ = false;
    redraw_ = false;
    owed_ = 0;
    lastFrame_ = now;
    deadline_ = now;
    lastPresent_ = -1;
    quickPresents_ = 0;
    windowSum_ = 0, windowCount_ = 0;
    OnInput(now);
}

bool FramePacer::TakeRedraw() {
    const bool draw = redraw_;
    redraw_ = false;
    return draw;
}

int FramePacer::StepsFor(double now) {
    if (paused_) return 0;
    owed_ += std::clamp(now - lastFrame_, 0.0, kMaxSteps * kStep);
    lastFrame_ = now;
    const int steps = std::clamp(int(std::floor(owed_ / kStep + kStepSlack)), 0, kMaxSteps);
    owed_ -= steps * kStep;
    // Behind by more than the catch-up allows: the rest is let go rather than carried on.
    if (steps == kMaxSteps) owed_ = std::min(owed_, 0.0);
    return steps;
}

double FramePacer::FramePresented(double now) {
    const double period = Period(now);
    if (vsync_) {
        const bool quick = lastPresent_ >= 0 && now - lastPresent_ < kQuickPresent * period;
        quickPresents_ = quick ? quickPresents_ + 1 : 0;
        if (quickPresents_ >= kQuickPresentsToGiveUp) vsyncBroken_ = true;
        if (lastPresent_ >= 0) windowSum_ += now - lastPresent_, ++windowCount_;
        if (windowCount_ >= kRateWindow) {
            if (windowSum_ / windowCount_ < kFastShare * period) vsyncBroken_ = true;
            windowSum_ = 0, windowCount_ = 0;
        }
        lastPresent_ = now;
        if (!vsyncBroken_) return deadline_ = now;
    }
    lastPresent_ = now;
    return NextDeadline(now, period);
}

double FramePacer::FrameKept(double now) { return NextDeadline(now, Period(now)); }

// The next frame is due a period after this one was; a frame that overran starts the next at once.
double FramePacer::NextDeadline(double now, double period) {
    deadline_ += period;
    if (deadline_ < now) deadline_ = now;
    return deadline_;
}

bool FramePacer::WantVsync(int refresh, double now) const { return !vsyncBroken_ && refresh == Rate(now); }

void FramePacer::SetVsync(bool on) {
    if (on != vsync_) quickPresents_ = 0, lastPresent_ = -1, windowSum_ = 0, windowCount_ = 0;
    vsync_ = on;
}

}  // namespace drift
