#pragma once
// How the outpost list is ordered, and the name its sort button shows.
#include <cstdint>
#include <string>

namespace drift {

enum class OutpostSortMode : int32_t { Default = 0, Distance = 1, Yield = 2, Earnings = 3 };

inline constexpr int kOutpostSortModeCount = 4;

inline std::string OutpostSortModeName(OutpostSortMode mode) {
    switch (mode) {
        case OutpostSortMode::Default: return "DEFAULT";
        case OutpostSortMode::Distance: return "DISTANCE";
        case OutpostSortMode::Yield: return "YIELD";
        case OutpostSortMode::Earnings: return "EARNINGS";
    }
    return "DEFAULT";
}

}  // namespace drift
