#pragma once
// Which outpost multiplier an augment raises.
#include <cstdint>

namespace drift {

enum class AugmentEffect : int32_t { MineSpeed = 0, FlySpeed = 1, Capacity = 2, Efficiency = 3 };

inline constexpr int kAugmentEffectCount = 4;

}  // namespace drift
