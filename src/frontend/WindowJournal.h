#pragma once
// The window's inputs as the body lines of a recording (ReplayFile), written as the window's loop
// meets them: the time of each loop turn that does something, the SDL events SdlInput acts on, and
// each game frame with the output size it was routed over. WindowReplayer reads them back.
//   t NS            the turn's time: NS nanoseconds after the previous "t" (the first: after the start)
//   scale SX SY     output pixels per window coordinate, from here on
//   down X Y | up X Y | move X Y     the left button and the mouse, in window coordinates
//   wheel DY        a wheel step (SDL's precise y)
//   keydown SYM | keyup SYM          an SDL key code (repeats are left out: the game ignores them)
//   text "UTF-8"    typed text, as a JSON string
//   window focus-lost | focus-gained | minimized | restored
//   quit            the window was closed
//   view W H        the output size the frames route the pointer over, from here on
//   step N          the turn runs N game steps of 1/60 s (the window's pacing owed them)
//   f NS N          a turn of nothing but steps, right after a written turn: "t NS" and "step N"
// Times are the loop's own steady-clock readings, so the pointer's times replay to the bit; the
// clocks read the recorded start plus the turn's time (ClockMicros).
#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace drift {

struct Services;

class WindowJournal {
public:
    using Duration = std::chrono::steady_clock::duration;
    using LineOut = std::function<void(const std::string& line)>;

    explicit WindowJournal(LineOut out) : out_(std::move(out)) {}

    // Every turn of the loop, first: the time since the loop's start.
    void Time(Duration sinceStart);
    // Each event, before SdlInput handles it; scaleX/scaleY as given to SdlInput.
    void Event(const SDL_Event& e, float scaleX, float scaleY);
    // The turn runs `steps` game steps over an output of outW x outH pixels.
    void Step(int outW, int outH, int steps);

    // What the clocks are moved by at a turn's time.
    static int64_t ClockMicros(Duration sinceStart) {
        return std::chrono::duration_cast<std::chrono::microseconds>(sinceStart).count();
    }
    // A recorded game's services that would not come back the same in a replay, made repeatable
    // (for the recording and its replay alike): adverts from the local sponsor reel, the network
    // taken as reachable, no feedback poster, no video, reminders kept in the game (no desktop
    // notifications: whether the desktop shows them is the machine's answer).
    static void MakeRepeatable(Services& services);

private:
    void Stamp();
    void Scale(float sx, float sy);
    void Write(const std::string& line);

    LineOut out_;
    Duration previous_{}, current_{}, stamped_{};
    bool turnStamped_ = false, scaled_ = false;
    float sx_ = 1, sy_ = 1;
    int w_ = 0, h_ = 0;
};

}  // namespace drift
