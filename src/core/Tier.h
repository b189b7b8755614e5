#pragma once
// Rarity tiers of minerals, rarest last. The value doubles as an index into every five-tier array.
#include <array>
#include <cstdint>

namespace drift {

enum class Tier : int32_t { Common = 0, Uncommon = 1, Rare = 2, Epic = 3, Legendary = 4 };

inline constexpr int kTierCount = 5;

// One amount per tier (tons, shares), Tier order.
using TierAmounts = std::array<double, kTierCount>;

}  // namespace drift
