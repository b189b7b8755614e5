#pragma once
// One line of the tutorial character's dialogue (scene data).
#include <functional>
#include <string>

namespace drift {

struct TutorialCharacterStage {
    std::string ID;
    std::string displayText;
    bool continueButton = false;
    float additionalDelay = 0;  // seconds added to the typewriter's start delay (may be negative)
    std::function<void()> onBegin;
    std::function<void()> onEnd;
};

}  // namespace drift
