#pragma once
// What a research item changes; also selects its formulas.
#include <cstdint>

namespace drift {

enum class ResearchType : int32_t { CargoCap = 0, CargoSpeed = 1, SensorRange = 2, TapSpeed = 3, TapEfficiency = 4 };

}  // namespace drift
