#pragma once
// The field's income as the features below the field see it (offline earnings, rewards worth minutes
// of income): the game manager binds the query while it is enabled. Per scene.
#include <functional>

namespace drift {

struct FieldIncomeStatics {
    std::function<double()> totalGoldPerSecond;
    // The field's total gold per second; 0 while no field is bound.
    double TotalGPS() const { return totalGoldPerSecond ? totalGoldPerSecond() : 0.0; }
};

}  // namespace drift
