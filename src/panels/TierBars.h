#pragma once
// The five stacked bars of a tier make-up: bar i is filled to the sum of shares 0..i, so drawn with
// the rarest bar at the back each tier shows as its own band.
#include <array>

#include "core/Tier.h"
#include "field/Asteroid.h"

namespace drift {

class Image;

class TierBars {
public:
    static void Fill(const std::array<Image*, kTierCount>& bars, const Asteroid::Shares& shares);
    static void Fill(const std::array<Image*, kTierCount>& bars, const std::array<float, kTierCount>& shares);
};

}  // namespace drift
