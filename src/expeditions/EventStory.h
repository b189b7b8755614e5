#pragma once
// Reads the expedition stories (data/expeditions.json): { "stages": [ stage, ... ] }. Strict: unknown
// keys, wrong types, an unknown stage type, reward kind, tier or augment effect, a negative count,
// weight or rating, an option without stages, a successor that names no stage, or a story without a
// start stage that needs no ships all throw ContentError with the file, the JSON path and the problem.
// Two stages with one identifier are allowed (the first is used, as the controller indexes them).
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "expeditions/EventStage.h"

namespace drift {

class EventStory {
public:
    static std::vector<EventStage> LoadFile(const std::string& path);
    static std::vector<EventStage> Read(const nlohmann::json& root, const std::string& file);
};

}  // namespace drift
