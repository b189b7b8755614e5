#pragma once
// A choice of a text stage: its button label and the stages it may lead to (one is drawn by weight).
#include <string>
#include <vector>

namespace drift {

struct EventOption {
    std::string optionName;
    std::vector<std::string> stageIDs;
    bool show = false;  // authoring flag
};

}  // namespace drift
