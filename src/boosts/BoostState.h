#pragma once
// Where a timed boost stands: resting, on offer, or running. Both the UFO boost and the double-income
// bonus use it (the bonus never rests in Waiting).
#include <cstdint>

namespace drift {

enum class BoostState : int32_t { Waiting = 0, Available = 1, Running = 2 };

const char* BoostStateName(BoostState state);

}  // namespace drift
