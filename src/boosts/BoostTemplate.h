#pragma once
// One kind of UFO boost (scene data, data/boosts.json): its look, its type and its tiers.
#include <string>
#include <vector>

#include "boosts/BoostTier.h"
#include "platform/engine/Math.h"
#include "rewards/BoostType.h"

namespace drift {

class ContentReader;
class Random;

struct BoostTemplate {
    std::string name;       // the window's title
    std::string boostIcon;  // sprite key
    Color boostColour = Color::White();
    BoostType boostType = BoostType::Tap;
    std::vector<BoostTier> tiers;  // at least one (content checks it)
    std::string descriptionText;   // "{0}" the magnitude, "{1}" the seconds

    // The draw favours heavy tiers without being a plain weighted draw: each tier scores a uniform
    // number in [0, 1] times its weight and the strictly best score wins, so a tie keeps the earlier
    // tier and all-zero scores give the first. Leaves time and effect alone when there are no tiers.
    void SelectTier(Random& random, double& time, double& effect) const;
    std::string FormatDescription(double effect, double time) const;

    // Throws ContentError naming the file and path.
    static BoostTemplate Read(const ContentReader& r);
};

}  // namespace drift
