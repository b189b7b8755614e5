#pragma once
#include <cstdint>

namespace drift {

// Where a reload that lands on an unsafe stage goes: forward to the next safe stage, or back to the
// previous one.
enum class SafeState : int32_t { Next = 0, Previous = 1 };

}  // namespace drift
