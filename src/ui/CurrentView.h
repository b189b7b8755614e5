#pragma once
#include <cstdint>

namespace drift {

// What the main camera shows: the field, a transition between the two, or the galaxy around it.
enum class CurrentView : int32_t { System = 0, Transitioning = 1, Galaxy = 2 };

}  // namespace drift
