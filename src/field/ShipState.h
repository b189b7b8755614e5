#pragma once
// Where a mining ship is in its trip loop.
#include <cstdint>

namespace drift {

enum class ShipState : int32_t { ToMine = 0, Mining = 1, ToDock = 2, Docked = 3 };

}  // namespace drift
