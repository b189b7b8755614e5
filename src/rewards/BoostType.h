#pragma once
// What a UFO boost speeds up.
#include <cstdint>

namespace drift {

enum class BoostType : int32_t { Tap = 0, MineSpeed = 1, CargoSpeed = 2, Efficiency = 3 };

}  // namespace drift
