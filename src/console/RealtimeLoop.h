#pragma once
// Runs a scene in real time: one fixed frame, then waiting on the input until the frame's time is up,
// until the input ends or a stop is requested. The lines that arrive go to the line handler (none yet:
// the console will put its commands there).
#include <functional>
#include <string>

#include "console/InputLines.h"
#include "platform/engine/Scene.h"

namespace drift {

class RealtimeLoop {
public:
    using StopCheck = std::function<bool()>;
    using LineHandler = std::function<void(const std::string& line)>;

    RealtimeLoop(Scene& scene, InputLines& input, StopCheck stopRequested)
        : scene_(scene), input_(input), stopRequested_(std::move(stopRequested)) {}

    void SetLineHandler(LineHandler h) { onLine_ = std::move(h); }
    // Runs at least one frame, so the scene has started (and loaded) before it can be told to quit.
    // Returns the frames run.
    int Run();

    float frameSeconds = 1.0f / 60.0f;

private:
    bool ShouldStop() const { return input_.ended() || (stopRequested_ && stopRequested_()); }
    void WaitUntil(std::chrono::steady_clock::time_point deadline);

    Scene& scene_;
    InputLines& input_;
    StopCheck stopRequested_;
    LineHandler onLine_;
};

}  // namespace drift
