#pragma once
// A tile of the lucky-box reveal: an augment picture that sits inside a holder object (its parent)
// shown or hidden with it. Setup hides the tile until the reveal shows it; a tap on a shown tile
// opens the manager's detail popup for its augment.
#include "rewards/AugmentDisplay.h"

namespace drift {

class LuckyBoxManager;

class RewardDisplay : public AugmentDisplay {
public:
    bool canSelect = true;
    AugmentEffect augmentEffect = AugmentEffect::MineSpeed;
    Tier augmentTier = Tier::Common;
    LuckyBoxManager* controllerRef = nullptr;

    void Setup(AugmentEffect effect, Tier tier, LuckyBoxManager* manager);
    // The tile's button: a hidden tile or one that cannot be selected takes no taps.
    void Select();
    // The holder the tile sits in (its parent), or the tile itself without one.
    GameObject* Holder();

    std::string TypeName() const override { return "RewardDisplay"; }
};

}  // namespace drift
