#pragma once
// The player's game as the window and the frame statistics run it: the main scene over the data
// folder's save and preferences, the system clock, SDL sound, the local sponsor reel for adverts,
// and a camera; and its ending (quit, which saves, then the preferences).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Scene.h"

namespace drift {

struct Services;

class GameSession {
public:
    // adjust: changes the services before the scene is built on them (a recording's clocks).
    GameSession(const std::filesystem::path& dataDir, std::optional<uint64_t> seed, bool withSound,
                const std::string& contentDir = "", const std::function<void(Services&)>& adjust = {});
    Scene& scene() { return *scene_; }
    // Quits the game (it saves) and writes the preferences; what was not saved, empty when all was.
    std::string Finish();

private:
    std::unique_ptr<Scene> scene_;
};

}  // namespace drift
