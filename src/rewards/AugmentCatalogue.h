#pragma once
// data/augments.json: one augment kind per effect, each with its picture, its name (as in
// "RARE <name> AUGMENT"), its description ("{0}" for the magnitude) and one magnitude (a
// percentage) per tier, common to legendary. Read strictly: unknown keys, wrong types, an effect
// named twice or not at all, a name or description missing, a description without "{0}", or
// magnitudes that are not five finite numbers of 0 or more fail with the file and JSON path.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Tier.h"
#include "rewards/AugmentTemplate.h"

namespace drift {

struct AugmentCatalogue {
    std::vector<AugmentTemplate> augments;

    static AugmentCatalogue FromJson(const nlohmann::json& root, const std::string& file);
    static AugmentCatalogue LoadFile(const std::string& path);

    // "MineSpeed" ... "Efficiency" and "Common" ... "Legendary", as the content and the console
    // write them.
    static const char* EffectName(AugmentEffect effect);
    static std::optional<AugmentEffect> ParseEffect(std::string_view name);
    static const char* TierName(Tier tier);
    static std::optional<Tier> ParseTier(std::string_view name);
};

}  // namespace drift
