#pragma once
// One row of the lucky-box reveal area: the row's object and its tiles, left to right.
#include <vector>

namespace drift {

class GameObject;
class RewardDisplay;

struct RewardRow {
    GameObject* rowObject = nullptr;
    std::vector<RewardDisplay*> rewardSlots;
};

}  // namespace drift
