#pragma once
// Moves the lucky box's picture by its animator's state: "LuckyBoxIn" flies it up from below the
// screen and grows it to full size; "LuckyBoxOpen" swells it and fades it back so the revealed
// augments stand in front. Any other state leaves it at rest.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace drift {

class Animator;
class Image;

class LuckyBoxAnimation : public Component {
public:
    Animator* animator = nullptr;
    Image* image = nullptr;
    Vec3 restPosition{0, 0, 0};

    static constexpr float kInSeconds = 0.9f;
    static constexpr float kOpenSeconds = 0.5f;
    static constexpr float kFlightDistance = 1400;

    std::string TypeName() const override { return "LuckyBoxAnimation"; }

protected:
    void Update() override;
};

}  // namespace drift
