#pragma once
// One augment kind: its effect and the magnitude (a percentage) at each tier, indexed by tier number.
// (Symbol, name and description texts come with the augment window.)
#include <vector>

#include "field/Tier.h"
#include "rewards/AugmentEffect.h"

namespace drift {

struct AugmentTemplate {
    AugmentEffect augmentEffect = AugmentEffect::MineSpeed;
    std::vector<float> effectMagnitudes;

    // 0 for a tier outside the array.
    float GetEffectAtTier(Tier tier) const {
        int i = int(tier);
        return i >= 0 && size_t(i) < effectMagnitudes.size() ? effectMagnitudes[size_t(i)] : 0.0f;
    }
};

}  // namespace drift
