#pragma once
// One augment fitted to an outpost slot: an effect and a tier. Text form "effect~tier" (decimal
// numbers), e.g. "3~4" for a legendary Efficiency augment.
#include <string>
#include <string_view>

#include "core/Tier.h"
#include "rewards/AugmentEffect.h"

namespace drift {

struct Augment {
    AugmentEffect augmentEffect = AugmentEffect::MineSpeed;
    Tier augmentTier = Tier::Common;

    Augment() = default;
    Augment(AugmentEffect effect, Tier tier) : augmentEffect(effect), augmentTier(tier) {}
    // Reads the text form; when either part is not an integer the augment is a common MineSpeed one.
    static Augment FromText(std::string_view text);

    std::string SaveAugment() const;
    bool operator==(const Augment&) const = default;
};

}  // namespace drift
