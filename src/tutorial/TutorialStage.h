#pragma once
// One step of the tutorial (scene data): it waits for a trigger ID, or counts a value up to a target.
#include <functional>
#include <string>
#include <vector>

#include "tutorial/FeatureMatrix.h"
#include "tutorial/SafeState.h"

namespace drift {

struct TutorialStage {
    using Callbacks = std::vector<std::function<void()>>;

    std::string ID;  // the trigger it waits for
    double targetValue = 0;
    double currentValue = 0;
    bool bannerActive = true;
    std::string bannerID;
    bool characterActive = false;
    std::string characterID;
    FeatureMatrix featureMatrix;
    std::string sheenID;
    bool isSafeState = false;
    SafeState safety = SafeState::Next;
    bool highlightDisplay = false;
    std::string highlightID;
    Callbacks onBeginEvent;    // one frame after the stage begins
    Callbacks onTriggerEvent;  // when it is completed, before the next begins
    Callbacks onLoadEvent;     // when a game is loaded at this stage

    const std::string& StageID() const { return ID; }
    const FeatureMatrix& Features() const { return featureMatrix; }
};

}  // namespace drift
