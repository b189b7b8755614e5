#pragma once
// The tests' one way to wait for the game: steps the scene whole frames (1/60 s) until pred holds.
// Returns the game seconds it took (0 when it already held), or -1 once more than maxSeconds passed
// without it, so a broken test fails instead of hanging.
#include <functional>

#include "platform/engine/Scene.h"

namespace drift::test {

inline double RunUntil(Scene& scene, const std::function<bool()>& pred, double maxSeconds,
                       float frame = 1.0f / 60.0f) {
    const double start = scene.time().time;
    while (!pred()) {
        if (scene.time().time - start > maxSeconds) return -1;
        scene.Step(frame);
    }
    return scene.time().time - start;
}

}  // namespace drift::test
