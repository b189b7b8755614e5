#pragma once
#include <cstdint>

namespace drift {

// The currencies the ledger knows. Diamonds are shown to the player as gems; Vault is not held by the
// ledger, adding to it fills the gem vault.
enum class CurrencyType : int32_t { Gold = 0, Toxins = 1, Diamonds = 2, Vault = 3 };

}  // namespace drift
