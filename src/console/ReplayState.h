#pragma once
// The state a replay is checked by: the game's sections of the console's `state` (gold, gems, the
// station, asteroids, outposts, ships, statistics, ...) for one scene, without the folder the save
// was loaded from (a replay runs on another folder) and the links a stand-in app bridge kept. Also the comparison of two states.
#include <string>

#include <nlohmann/json.hpp>

namespace drift {

class Scene;

class ReplayState {
public:
    static nlohmann::json Of(Scene& scene);
    // Empty when equal, else the first difference: "/gold: expected 120, got 95".
    static std::string FirstDifference(const nlohmann::json& expected, const nlohmann::json& got);
};

}  // namespace drift
