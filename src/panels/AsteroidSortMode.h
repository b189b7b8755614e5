#pragma once
// How the asteroid list is ordered, and the name its sort button shows.
#include <cstdint>
#include <string>

namespace drift {

enum class AsteroidSortMode : int32_t { Distance = 0, Yield = 1, Status = 2 };

inline constexpr int kAsteroidSortModeCount = 3;

inline std::string AsteroidSortModeName(AsteroidSortMode mode) {
    switch (mode) {
        case AsteroidSortMode::Distance: return "DISTANCE";
        case AsteroidSortMode::Yield: return "YIELD";
        case AsteroidSortMode::Status: return "STATUS";
    }
    return "DEFAULT";
}

}  // namespace drift
