#pragma once
// data/luckyboxes.json: the reveal area's rows (tiles per row), the pause between two revealed
// augments, and one box per tier with its picture, layout and augment-tier weights. Read strictly:
// unknown keys, wrong types, a tier named twice or missing, a layout with more rows than the reveal
// area or more augments in a row than the row has tiles, an empty box, or weights that are not five
// finite numbers of 0 or more fail with the file and JSON path.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "rewards/LuckyBoxTemplate.h"

namespace drift {

struct LuckyBoxCatalogue {
    float revealDelay = 0.3f;
    std::vector<int32_t> rows;  // tiles in each row of the reveal area
    std::vector<LuckyBoxTemplate> boxes;

    static LuckyBoxCatalogue FromJson(const nlohmann::json& root, const std::string& file);
    static LuckyBoxCatalogue LoadFile(const std::string& path);
};

}  // namespace drift
