#pragma once
// Plays two named states of the Animator on its object as a fade of the object's CanvasGroup: the
// hide state fades the subtree out over `seconds` while it grows to `hiddenScale` (it seems to fly
// past the viewer), and takes its input away at once; the show state brings both back. Any other
// state leaves the group as it is. Applied every frame, so the look follows the state's time.
#include <string>

#include "platform/engine/Component.h"

namespace drift {

class Animator;
class CanvasGroup;

class StateFade : public Component {
public:
    std::string showState;
    std::string hideState;
    float seconds = 0.4f;
    float hiddenScale = 1.12f;
    // On this object when not set.
    Animator* animator = nullptr;
    CanvasGroup* group = nullptr;

    std::string TypeName() const override { return "StateFade"; }

protected:
    void Awake() override;
    void Update() override;

private:
    void Apply(float shown);
};

}  // namespace drift
