#pragma once
// One step of the tutorial (scene data): it waits for a trigger ID, or counts a value up to a target.
#include <string>

namespace drift {

struct TutorialStage {
    std::string ID;
    double targetValue = 0;
    double currentValue = 0;
};

}  // namespace drift
