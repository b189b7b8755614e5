#pragma once
// data/daily.json: the calendar's days in order, each
//   {"title": "{0} GEMS", "titleFormat": "15", "description": "...", "descriptionFormat": "...",
//    "sprite": "gem", "grants": [{"gems": 15}, {"hoursOfGold": 2}, {"luckyBox": 1}]}
// ("titleFormat" / "descriptionFormat" optional: when given, the text's "{0}" is replaced by it).
// Read strictly: unknown keys, wrong types, no days, an empty title, a format given for a text
// without "{0}", a day without grants, a grant that is not exactly one known key, an amount that is
// not finite and above 0, or a box tier outside 0..4 fail with the file and JSON path.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "rewards/DailyRewardItem.h"

namespace drift {

struct DailyRewardCatalogue {
    std::vector<DailyRewardItem> days;

    static DailyRewardCatalogue FromJson(const nlohmann::json& root, const std::string& file);
    static DailyRewardCatalogue LoadFile(const std::string& path);
};

}  // namespace drift
