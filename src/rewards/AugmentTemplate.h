#pragma once
// One augment kind: its effect, its picture and texts, and the magnitude (a percentage) at each tier,
// indexed by tier number. The description's "{0}" stands for a magnitude.
#include <string>
#include <vector>

#include "core/Tier.h"
#include "rewards/AugmentEffect.h"

namespace drift {

struct AugmentTemplate {
    AugmentEffect augmentEffect = AugmentEffect::MineSpeed;
    std::vector<float> effectMagnitudes;
    std::string symbol = "";             // sprite key
    std::string name = "";               // as in "RARE <name> AUGMENT"
    std::string descriptionFormat = "";  // e.g. "+{0}% mining speed"

    // 0 for a tier outside the array.
    float GetEffectAtTier(Tier tier) const {
        int i = int(tier);
        return i >= 0 && size_t(i) < effectMagnitudes.size() ? effectMagnitudes[size_t(i)] : 0.0f;
    }
};

}  // namespace drift
