/*
 * Turns a window loop's events and game steps into text lines for a later replay. Time must open
 * each loop turn; Event and Step then write what happened in it, and the turn's time goes out just
 * before its first line. Turns in which nothing is written leave no line, and their time is
 * carried into the next written one.
 */
#include "frontend/WindowJournal.h"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "platform/services/Services.h"

namespace drift {

namespace {

// Nine significant digits are enough for any finite float to be read back unchanged.
std::string Float(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.9g", double(v));
    return buf;
}

const char* WindowEventName(Uint8 event) {
    switch (event) {
        case SDL_WINDOWEVENT_FOCUS_LOST: return "focus-lost";
        case SDL_WINDOWEVENT_FOCUS_GAINED: return "focus-gained";
        case SDL_WINDOWEVENT_MINIMIZED: return "minimized";
        case SDL_WINDOWEVENT_RESTORED: return "restored";
        default: return nullptr;
    }
}

}  // namespace

void WindowJournal::Time(Duration sinceStart) {
    previous_ = current_;
    current_ = sinceStart;
    turnStamped_ = false;
}

// Writes the time once per turn, measured from the last written turn and not from the last turn.
// With turns at 10, 26 and 42 ms and nothing written at 26, the line at 42 ms is "t 32000000".
void WindowJournal::Stamp() {
    if (turnStamped_) return;
    turnStamped_ = true;
    out_("t " + std::to_string(std::chrono::nanoseconds(current_ - stamped_).count()));
    stamped_ = current_;
}

void WindowJournal::Write(const std::string& line) {
    Stamp();
    out_(line);
}

// Scale lines come before the position they apply to. The scaled_ flag forces the first one out
// even when it equals the initial 1, 1.
void WindowJournal::Scale(float sx, float sy) {
    if (scaled_ && sx == sx_ && sy == sy_) return;
    scaled_ = true;
    sx_ = sx;
    sy_ = sy;
    Write("scale " + Float(sx) + " " + Float(sy));
}

void WindowJournal::Event(const SDL_Event& e, float sx, float sy) {
    switch (e.type) {
        case SDL_QUIT: Write("quit"); break;
        case SDL_WINDOWEVENT:
            // Closing the last window makes SDL send SDL_QUIT as well, so "quit" can appear twice;
            // the replayer accepts that.
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
                Write("quit");
            } else if (const char* name = WindowEventName(e.window.event)) {
                Write(std::string("window ") + name);
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.button != SDL_BUTTON_LEFT) break;
            Scale(sx, sy);
            Write(std::string(e.type == SDL_MOUSEBUTTONDOWN ? "down " : "up ") + std::to_string(e.button.x) + " " +
                  std::to_string(e.button.y));
            break;
        case SDL_MOUSEMOTION:
            Scale(sx, sy);
            Write("move " + std::to_string(e.motion.x) + " " + std::to_string(e.motion.y));
            break;
        case SDL_MOUSEWHEEL: Write("wheel " + Float(e.wheel.preciseY)); break;
        case SDL_TEXTINPUT:
            // The JSON form escapes quotes and line breaks, so typed text stays on one line. The
            // replace handler substitutes invalid UTF-8 where the default would throw.
            Write("text " + nlohmann::json(std::string(e.text.text)).dump(-1, ' ', false,
                                                                         nlohmann::json::error_handler_t::replace));
            break;
        case SDL_KEYDOWN:
            if (!e.key.repeat) Write("keydown " + std::to_string(e.key.keysym.sym));
            break;
        case SDL_KEYUP: Write("keyup " + std::to_string(e.key.keysym.sym)); break;
        default: break;
    }
}

// Pass at least one step, since the replayer refuses a smaller count. The view goes out first
// because the replayer needs it to run the steps, and writing it stamps the turn, which rules out
// the short "f" form below.
void WindowJournal::Step(int outW, int outH, int steps) {
    if (outW != w_ || outH != h_) {
        w_ = outW;
        h_ = outH;
        Write("view " + std::to_string(outW) + " " + std::to_string(outH));
    }
    // Most turns do nothing but steps right after the turn before: one line for both.
    if (!turnStamped_ && current_ - stamped_ == current_ - previous_) {
        turnStamped_ = true;
        stamped_ = current_;
        out_("f " + std::to_string(std::chrono::nanoseconds(current_ - previous_).count()) + " " + std::to_string(steps));
        return;
    }
    Write("step " + std::to_string(steps));
}

void WindowJournal::MakeRepeatable(Services& s) {
    s.adverts = std::make_unique<LocalReelNetwork>();
    s.reachability = std::make_unique<FixedReachability>();
    s.webForm = std::make_unique<UnavailableWebForm>();
    s.video = std::make_unique<NoVideoSource>();
    // Whether this desktop shows notifications is the machine's answer, not the player's input.
    s.reminders = std::make_unique<RecordingReminders>();
}

}  // namespace drift
