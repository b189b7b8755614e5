/*
 * Maps mineral tiers to names and gold values, totals the worth of mixed amounts, and cuts shares
 * to whole percent.
 */
#include "core/TierHelper.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Scene.h"

namespace drift {

std::string TierHelper::GetName(Tier tier) {
    switch (tier) {
        case Tier::Common: return "COMMON";
        case Tier::Uncommon: return "UNCOMMON";
        case Tier::Rare: return "RARE";
        case Tier::Epic: return "EPIC";
        case Tier::Legendary: return "LEGENDARY";
    }
    if (Scene* s = Scene::Active()) s->log().Warning("Failed to get tier name");
    return "COMMON";
}

double TierHelper::Worth(const TierAmounts& tons) {
    double gold = 0;
    for (int tier = 0; tier < kTierCount; ++tier) gold += tons[size_t(tier)] * GetValue(tier);
    return gold;
}

double TierHelper::GetValue(Tier tier) {
    switch (tier) {
        case Tier::Uncommon: return 4;
        case Tier::Rare: return 16;
        case Tier::Epic: return 64;
        case Tier::Legendary: return 256;
        default: return 1;
    }
}

int TierHelper::SharePercent(double share) {
    // Written as a negation so that NaN gives 0 too, like zero and negative shares.
    if (!(share > 0)) return 0;
    // The cap keeps the result within 100. In binary 0.29 * 100 falls just below 29, and the 1e-9
    // lifts it over before the floor.
    return int(std::floor(std::min(share, 1.0) * 100 + 1e-9));
}

}  // namespace drift
