#pragma once
// One goal the tutorial banner can show (scene data): optional text before, picture and text after,
// and for counted goals a counter up to maxValue with a fill bar.
#include <string>

namespace drift {

struct TutorialDisplay {
    std::string name;
    bool hasBefore = false;
    std::string beforeText;
    bool hasImage = false;
    std::string image;  // sprite name
    bool hasAfter = false;
    std::string afterText;
    bool counted = false;
    double maxValue = 0;
};

}  // namespace drift
