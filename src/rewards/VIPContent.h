#pragma once
// data/vip.json: the four VIP categories' tables (levels, costs in VIP points, values) and texts.
#include <string>
#include <vector>

#include "rewards/VIPCategoryTemplate.h"

namespace drift {

class ContentReader;

struct VIPContent {
    std::vector<VIPCategoryTemplate> categories;  // in window order, each category once

    // Throws ContentError naming the file, path and problem: an unknown category or one given twice,
    // fewer than two levels, a cost missing for a level below the highest, a negative or non-finite
    // cost or value.
    static VIPContent LoadFile(const std::string& path);
    static VIPContent Read(const ContentReader& root);
    // "OfflineEarnings", "BoostTime", "Diamonds", "Debris".
    static const char* CategoryName(VIPCategory category);
};

}  // namespace drift
