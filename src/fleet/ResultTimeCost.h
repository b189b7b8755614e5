#pragma once
// One row of a research item's level table: gold price, magnitude and duration in seconds.
namespace drift {

struct ResultTimeCost {
    double cost = 0;
    double value = 0;
    double seconds = 0;
};

}  // namespace drift
