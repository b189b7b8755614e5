#pragma once
// Display names and gold worth of the mineral tiers.
#include <string>

#include "core/Tier.h"

namespace drift {

class TierHelper {
public:
    // "COMMON" ... "LEGENDARY". Anything outside the five tiers logs a warning and reads "COMMON".
    static std::string GetName(Tier tier);
    // Gold per ton: 4^tier. Anything outside Uncommon..Legendary is worth 1.
    static double GetValue(Tier tier);
    static double GetValue(int tier) { return GetValue(static_cast<Tier>(tier)); }
    // Gold for an amount of each tier: the sum of amount x GetValue(tier), added from Common up.
    static double Worth(const TierAmounts& tons);
    // A tier's share of a rock in whole percent, cut (floor), as every panel and list shows it.
    // Shares are whole hundredths held in binary (0.57 is 0.56999...), so the cut is nudged onto the
    // intended hundredth.
    static int SharePercent(double share);
};

}  // namespace drift
