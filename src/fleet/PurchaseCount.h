#pragma once
#include <cstdint>

namespace drift {

// How many copies one press of a ship panel's buy button buys.
enum class PurchaseCount : int32_t { BuyOne = 0, BuyTen = 1, BuyMax = 2 };

}  // namespace drift
