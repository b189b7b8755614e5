#pragma once
#include <cstdint>

namespace drift {

// Whether a highlight target is a field object (seen through the main camera) or an interface object
// with a position in screen pixels.
enum class HighlightType : int32_t { World = 0, Screen = 1 };

}  // namespace drift
