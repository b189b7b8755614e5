#pragma once
// The gold counter: the shown gold rolls towards each new value, ever more slowly, and the label
// swells a little while it rolls. FollowGold makes it the ledger's counter.
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace drift {

class Text;

class NumberCounterUpper : public Component {
public:
    // Scene data.
    float minScale = 1;
    float maxScale = 1.125f;
    float speed = 1;
    // Scene data: the swell over the roll (0 = minScale, 1 = maxScale); up and back down by default.
    AnimationCurve scaleCurve{{{0, 0}, {0.5f, 1}, {1, 0}}};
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
    // From now on rolls to every balance the ledger shows and jumps to every reset, shown or hidden
    // (the scene's wiring calls it once).
    void FollowGold();

protected:
    void Update() override;

private:
    ScopedSubscription<double> goldShown_;
    ScopedSubscription<double> goldReset_;
    ScopedSubscription<> notation_;
};

}  // namespace drift
