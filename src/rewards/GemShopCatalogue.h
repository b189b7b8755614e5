#pragma once
// data/gemshop.json: the gem shop's offers and the scroll position of its lucky-box section. Read
// strictly: unknown keys, wrong types, an empty or repeated id, a price that is not a whole number of
// gems above 0, a formatted description without "{0}", or an offer without actions fail with the file
// and JSON path.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "rewards/EpicUpgrade.h"

namespace drift {

struct GemShopCatalogue {
    std::vector<EpicUpgrade> offers;
    float boxPos = 0.75625f;

    static GemShopCatalogue FromJson(const nlohmann::json& root, const std::string& file);
    static GemShopCatalogue LoadFile(const std::string& path);
};

}  // namespace drift
