#pragma once
// Lifecycle of an asteroid; it only ever moves forward.
#include <cstdint>

namespace drift {

enum class AsteroidState : int32_t { Unscanned = 0, Scanning = 1, Scanned = 2, OutpostBuilt = 3 };

}  // namespace drift
