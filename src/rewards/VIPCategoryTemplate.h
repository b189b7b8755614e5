#pragma once
// One VIP category's tables and level (scene data, data/vip.json). costs[i] is the price in VIP points
// of going from level i to level i + 1; values[i] is the category's value at level i; the highest
// level is the last index of values. A category at its highest level costs the largest finite double,
// so no balance can buy past it.
#include <cstdint>
#include <string>
#include <vector>

#include "rewards/VIPCategory.h"

namespace drift {

struct VIPCategoryTemplate {
    VIPCategory category = VIPCategory::OfflineEarnings;
    std::vector<double> costs = std::vector<double>(10, 0.0);
    std::vector<double> values = std::vector<double>(10, 0.0);
    int32_t currentLevel = 0;  // saved
    std::string name;             // the row's title
    std::string format;           // the current value's description; "{0}" is the value
    std::string nextLevelFormat;  // the next level's description; "{0}" is the next value

    // The highest level: the last index of values (0 for an empty table).
    int32_t HighestLevel() const;
    bool MaxLevel() const { return currentLevel >= HighestLevel(); }
    double GetCost() const;
    // values[min(level, highest)]; 0 for an empty table.
    double GetValue() const;
    double GetNextValue() const;
    // Below 1000 the plain form of the number (5, 2.5); from 1000 up the large-number text.
    static std::string FormatNumber(double value);
    std::string GetDescription() const;
    // Empty at the highest level.
    std::string GetNextLevelText() const;
    // "MAX" at the highest level.
    std::string GetCostText() const;
    bool GetPurchasable(double currentPoints) const { return !MaxLevel() && currentPoints >= GetCost(); }
};

}  // namespace drift
