#pragma once
// One redeem code (scene data, data/codes.json): the exact text to type (case and blanks count), whether
// it may be redeemed again, and what it grants.
#include <string>
#include <vector>

#include "rewards/RewardAction.h"

namespace drift {

class Scene;

struct CheatCode {
    std::string code;
    bool reuseable = false;  // never recorded as used
    std::vector<RewardAction> onTrigger;

    void Trigger(Scene& scene) const { RewardAction::RunAll(scene, onTrigger, RewardAction::Burst{}); }
};

}  // namespace drift
