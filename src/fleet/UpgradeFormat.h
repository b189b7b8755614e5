#pragma once
#include <cstdint>

namespace drift {

// How far one press of a ship panel's upgrade button goes.
enum class UpgradeFormat : int32_t { OneLevel = 0, TenLevels = 1, HundredLevels = 2, NextBoundary = 3 };

}  // namespace drift
