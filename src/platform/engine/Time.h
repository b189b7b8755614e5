#pragma once
// Frame time of a scene. Game time stops while paused and follows the time scale; real time does not.

namespace drift {

struct Time {
    float deltaTime = 0;          // game seconds of this frame (scaled)
    float unscaledDeltaTime = 0;  // real seconds of this frame
    double time = 0;              // game seconds since the scene started
    double realtimeSinceStartup = 0;
    float timeScale = 1;
    int frameCount = 0;
    int targetFrameRate = 60;
};

}  // namespace drift
