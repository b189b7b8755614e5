#pragma once
// When the window loop draws, how many game steps each drawn frame runs, and when the next frame is
// due. The game always steps in whole 1/60 s, so its results do not depend on the drawing rate: at
// 30 frames a second each drawn frame runs two steps. The drawing rate is the player's preference
// (30 or 60), 30 after a minute without input, never above the game's own target; while the game is
// paused nothing is drawn unless something asks for it (an expose, a resize, input).
// Times are seconds of the caller's steady clock, so tests drive it with a clock of their own.
namespace drift {

class FramePacer {
public:
    static constexpr double kStep = 1.0 / 60;
    static constexpr double kIdleAfter = 60;  // seconds without input before the idle rate
    static constexpr int kIdleRate = 30;
    static constexpr int kMaxSteps = 6;  // after a stall the game catches up at most 0.1 s
    // A frame that comes this much of a step early still runs its step: clock jitter must not make
    // frames alternate between zero and two steps.
    static constexpr double kStepSlack = 0.25;

    explicit FramePacer(double now = 0);

    // 30 or 60; anything else reads as 60.
    void SetPreferredRate(int fps);
    int preferredRate() const { return preferred_; }
    // The game's own target frame rate: the drawing rate never exceeds it (held within 10..240).
    void SetCap(int fps);
    void OnInput(double now);
    // Frames a second at `now`.
    int Rate(double now) const;
    double Period(double now) const { return 1.0 / double(Rate(now)); }

    // Paused: no steps and no frames unless asked for. Resume starts the timing afresh, so the
    // paused time is neither stepped nor caught up, and counts as input.
    void Pause();
    void Resume(double now);
    bool paused() const { return paused_; }
    void RequestRedraw() { redraw_ = true; }
    // Paused: whether to draw now (once per request).
    bool TakeRedraw();

    // A frame starts at `now`: the game steps (of kStep) it runs.
    int StepsFor(double now);
    // The frame was presented at `now`: when the next one should start. With working vsync the
    // present itself waited, and the next frame starts at once.
    double FramePresented(double now);
    // Nothing was presented this frame (it would have shown the last one again): the next is due a
    // period after this one, as without vsync, and vsync's own timing is left as it was.
    double FrameKept(double now);

    // Whether the loop should ask for vsync: only when the display's refresh is the drawing rate,
    // and only while vsync is seen to pace the frames.
    bool WantVsync(int refresh, double now) const;
    void SetVsync(bool on);
    bool vsync() const { return vsync_; }
    // True once presents with vsync on came back far sooner than a refresh, or came over a second
    // or two faster than the drawing rate (a display refreshing faster than it says, as Xvfb's
    // 62.5 Hz for 60: some frames would run no step): it is off from then on.
    bool vsyncBroken() const { return vsyncBroken_; }
    static constexpr int kRateWindow = 120;    // presents averaged
    static constexpr double kFastShare = 0.98;  // of the period: faster than this is too fast

private:
    double NextDeadline(double now, double period);
    int preferred_ = 60;
    int cap_ = 240;
    double lastInput_ = 0;
    double lastFrame_ = 0;
    double deadline_ = 0;
    double lastPresent_ = -1;
    double owed_ = 0;  // real seconds not yet stepped
    bool paused_ = false;
    bool redraw_ = false;
    bool vsync_ = false;
    bool vsyncBroken_ = false;
    int quickPresents_ = 0;
    double windowSum_ = 0;  // seconds between the presents of the current window
    int windowCount_ = 0;
};

}  // namespace drift
