#pragma once
// One VIP category's tables and level. values[i] is the value at level i; the highest level is the
// last index of values.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "rewards/VIPCategory.h"

namespace drift {

struct VIPCategoryTemplate {
    VIPCategory category = VIPCategory::OfflineEarnings;
    std::vector<double> costs = std::vector<double>(10, 0.0);
    std::vector<double> values = std::vector<double>(10, 0.0);
    int32_t currentLevel = 0;

    // values[min(level, last)]; 0 for an empty table.
    double GetValue() const {
        if (values.empty()) return 0;
        size_t last = values.size() - 1;
        return values[std::min(size_t(std::max(currentLevel, 0)), last)];
    }
};

}  // namespace drift
