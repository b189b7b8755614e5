#pragma once
// The gold counter: the shown gold rolls towards each new value. (The roll and its swell come with
// the reward animations; for now a new target is stored and ResetCounter shows a value at once.)
#include "platform/engine/Component.h"

namespace drift {

class Text;

class NumberCounterUpper : public Component {
public:
    // Scene data.
    float minScale = 1;
    float maxScale = 1.125f;
    float speed = 1;
    Text* outputText = nullptr;

    // The shown value and the roll in progress.
    double current = 0;
    double start = 0;
    double end = 0;
    float lerp = 1;

    // Starts a roll from the shown value to target.
    void SetVisualUpdate(double target);
    // Shows value at once, with no roll.
    void ResetCounter(double value);
};

}  // namespace drift
