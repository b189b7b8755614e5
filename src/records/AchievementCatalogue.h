#pragma once
// data/achievements.json: the statistics the game keeps (StatTracker::ids) and the achievements on
// them. Read strictly: unknown keys, wrong types, repeated identifiers, an achievement on a statistic
// not listed, tiers that are not 1 to 5 ascending finite requirements with one non-negative reward
// each, or a description without "{0}" fail with the file and JSON path.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "records/Achievement.h"

namespace drift {

struct AchievementCatalogue {
    // Claims stop after the fifth tier (AchievementController::Claim), so no more are offered.
    static constexpr int kMaxTiers = 5;

    std::vector<std::string> statistics;
    std::vector<Achievement> achievements;

    static AchievementCatalogue FromJson(const nlohmann::json& root, const std::string& file);
    static AchievementCatalogue LoadFile(const std::string& path);
};

}  // namespace drift
