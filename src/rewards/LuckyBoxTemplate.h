#pragma once
// One lucky-box tier: its picture, its reveal layout (format[i] augments in row i; the box holds
// their sum) and the weight of each augment tier, common to legendary.
#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

#include "core/Tier.h"

namespace drift {

struct LuckyBoxTemplate {
    Tier tier = Tier::Common;
    std::string sprite = "luckybox";
    std::vector<int32_t> format;
    std::vector<float> probabilities;

    int32_t Count() const { return std::accumulate(format.begin(), format.end(), int32_t(0)); }
};

}  // namespace drift
