/*
 * Turns tier shares into running totals, one per stacked bar.
 */
#include "panels/TierBars.h"

#include "platform/widgets/Image.h"

namespace drift {

void TierBars::Fill(const std::array<Image*, kTierCount>& bars, const Asteroid::Shares& shares) {
    double sum = 0;
    for (size_t i = 0; i < bars.size(); ++i) {
        // Added even when the bar is missing, so later bars keep their place: shares 0.5, 0.3, 0.2
        // fill to 0.5, 0.8, 1.
        sum += shares[i];
        if (bars[i]) bars[i]->SetFillAmount(float(sum));
    }
}

void TierBars::Fill(const std::array<Image*, kTierCount>& bars, const std::array<float, kTierCount>& shares) {
    float sum = 0;
    for (size_t i = 0; i < bars.size(); ++i) {
        sum += shares[i];
        if (bars[i]) bars[i]->SetFillAmount(sum);
    }
}

}  // namespace drift
