#include "console/RealtimeLoop.h"

namespace drift {

int RealtimeLoop::Run() {
    using clock = std::chrono::steady_clock;
    const auto frame = std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(frameSeconds));
    auto deadline = clock::now();
    int frames = 0;
    do {
        scene_.Step(frameSeconds);
        ++frames;
        deadline += frame;
        // After a stall (a slow frame, the machine asleep) start afresh instead of racing to catch up.
        if (clock::now() > deadline + 4 * frame) deadline = clock::now();
        WaitUntil(deadline);
    } while (!ShouldStop());
    return frames;
}

void RealtimeLoop::WaitUntil(std::chrono::steady_clock::time_point deadline) {
    using clock = std::chrono::steady_clock;
    for (auto now = clock::now(); now < deadline && !ShouldStop(); now = clock::now())
        for (const std::string& line : input_.Wait(deadline - now))
            if (onLine_) onLine_(line);
}

}  // namespace drift
