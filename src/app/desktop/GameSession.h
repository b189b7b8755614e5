#pragma once
// The game as the desktop programs run it: a scene with its services, built from the main scene and
// given a camera, and the ending (quit, which saves; then the preferences).
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "platform/engine/Scene.h"

namespace drift {

class GameSession {
public:
    // The player's game: the data folder's save and preferences, real clocks, sound when asked.
    static std::unique_ptr<GameSession> Player(const std::filesystem::path& dataDir, std::optional<uint64_t> seed,
                                               bool withSound);
    // A fresh game with in-memory saves and hand-moved clocks, the same on every run for a seed.
    static std::unique_ptr<GameSession> Fresh(uint64_t seed);

    Scene& scene() { return *scene_; }
    // One frame of the game; hand-moved clocks follow the game's time.
    void Step(float dt, float realDt);
    // Quits the game (it saves) and writes the preferences; returns 1 when either failed.
    int Finish();

private:
    explicit GameSession(uint64_t seed);
    void Build();
    std::unique_ptr<Scene> scene_;
};

}  // namespace drift
