#pragma once
// The four VIP categories, each with its own level and value table.
#include <cstdint>

namespace drift {

enum class VIPCategory : int32_t { OfflineEarnings = 0, BoostTime = 1, Diamonds = 2, Debris = 3 };

}  // namespace drift
