/*
 * Answers where a ship level stands among ascending boundaries by scanning them from the lowest.
 */
#include "fleet/LevelBoundaries.h"

#include <algorithm>

namespace drift {

std::vector<int32_t> LevelBoundaries::Defaults() {
    return {9, 49, 99, 249, 499, 999, 4999, 9999, 49999, 99999, 499999, 999999};
}

int32_t LevelBoundaries::Reached(int32_t level) const {
    int32_t n = 0;
    for (int32_t b : levels_) {
        if (level < b) break;
        ++n;
    }
    return n;
}

int32_t LevelBoundaries::Next(int32_t level) const {
    for (int32_t b : levels_)
        if (b > level) return b;
    return kNone;
}

bool LevelBoundaries::IsMilestone(int32_t level) const {
    return std::find(levels_.begin(), levels_.end(), level) != levels_.end();
}

float LevelBoundaries::Progress(int32_t level) const {
    // Reached doubles as the index of the next boundary. Level 29 has reached only 9, so i is 1
    // and the result is (29 - 9) / (49 - 9) = 0.5.
    size_t i = size_t(Reached(level));
    double previous = i == 0 ? 0.0 : double(levels_[i - 1]);
    double next = i < levels_.size() ? double(levels_[i]) : double(kNone);
    return float((double(level) - previous) / (next - previous));
}

}  // namespace drift
