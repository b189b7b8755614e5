#pragma once
// Plays the body lines of a window recording (WindowJournal) into a scene without a window: each
// event rebuilt as the SDL event it was and handed to SdlInput, the loop's pause on focus loss and
// minimising, and each frame as the window's loop runs it (the pointer's view and frame, the sponsor
// reel, the scene's step) with the recorded times.
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include "frontend/SdlInput.h"
#include "ui/input/PointerRouter.h"

namespace drift {

class Scene;

class WindowReplayer {
public:
    // setClocks: moves the game's clocks to the recorded start plus this many microseconds.
    WindowReplayer(Scene& scene, std::function<void(int64_t micros)> setClocks);
    // One body line. Throws std::invalid_argument saying what is wrong with it (the caller names the line).
    void Apply(const std::string& line);
    // A "quit" line was played: the window closed in that turn; no later turn plays.
    bool quit() const { return quit_; }
    int steps() const { return steps_; }

private:
    void Handle(const SDL_Event& e);
    void Advance(int64_t ns);
    void Steps(int count);

    Scene& scene_;
    std::function<void(int64_t)> setClocks_;
    PointerRouter pointer_;
    SdlInput input_;
    std::chrono::steady_clock::duration now_{};
    float sx_ = 1, sy_ = 1;
    int w_ = 0, h_ = 0;
    bool paused_ = false, quit_ = false;
    int steps_ = 0;
};

}  // namespace drift
