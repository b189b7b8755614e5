#pragma once
// The two sensor tier tables of data/sensors.json: the old table (kept by saves from before the newer
// tiers) and the new one (new games). Each table lists its rings from the inside out.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "field/SensorTier.h"

namespace drift {

struct SensorTierTables {
    std::vector<SensorTier> oldTiers;
    std::vector<SensorTier> newTiers;

    // {"oldSensorTiers": [...], "newSensorTiers": [...]}, each non-empty, each ring starting at or
    // beyond the previous ring's outer edge and opening the fog at least as far. Throws ContentError
    // naming the file, path and problem.
    static SensorTierTables Read(const nlohmann::json& j, const std::string& file);
    static SensorTierTables LoadFile(const std::string& path);
};

}  // namespace drift
