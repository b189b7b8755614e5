#pragma once
// One list of the augment window: the effect it shows and the container of its five tiles.
#include "rewards/AugmentEffect.h"

namespace drift {

class GameObject;

struct AugmentList {
    AugmentEffect effect = AugmentEffect::MineSpeed;
    GameObject* transform = nullptr;
};

}  // namespace drift
