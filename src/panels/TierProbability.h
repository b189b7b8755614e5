#pragma once
// One line of a scan panel's composition: "45% UNCOMMON", hidden while the tier makes up less than
// one percent of the rock.
#include "core/Tier.h"

namespace drift {

class GameObject;
class Text;

struct TierProbability {
    Tier tier = Tier::Common;
    GameObject* panel = nullptr;  // optional
    Text* label = nullptr;        // optional

    // share in [0, 1]; the percentage is TierHelper::SharePercent, as in the lists.
    void Setup(double share);
};

}  // namespace drift
