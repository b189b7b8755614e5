#pragma once
// data/boosts.json: the UFO's boost templates, its timing and route, and the texts of both boosts.
#include <string>
#include <vector>

#include "boosts/BoostTemplate.h"

namespace drift {

struct BoostTexts {
    std::string sighted = "UFO SIGHTED!";                           // the banner
    std::string bonusOffer = "Double your income for {0} minutes";  // "{0}" the minutes
    std::string ready = "READY";
};

struct BoostContent {
    std::vector<BoostTemplate> templates;  // at least one
    float minDelay = 240, maxDelay = 360;  // seconds between UFOs
    float travelSpeed = 1;                 // world units a second
    float constantDepth = 6;
    BoostTexts texts;

    // Throws ContentError naming the file, path and problem.
    static BoostContent LoadFile(const std::string& path);
};

}  // namespace drift
