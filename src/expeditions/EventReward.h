#pragma once
// One reward of a won stage: a template in the story, and the copy put on offer when the win screen
// is built (the copy draws its augment effect when the template asks for a random one).
#include <cstdint>

#include "core/Tier.h"
#include "expeditions/RewardType.h"
#include "rewards/AugmentEffect.h"

namespace drift {

class Random;

struct EventReward {
    RewardType rewardType = RewardType::Gems;
    int32_t count = 10;  // gems, augments, boxes, VIP points, or for Gold minutes of the field's income
    Tier tier = Tier::Common;
    AugmentEffect augmentEffect = AugmentEffect::Capacity;
    bool randomiseAugmentEffect = false;
    bool show = false;  // authoring flag, ignored by the game

    EventReward() = default;
    EventReward(RewardType type, int32_t count, Tier tier, AugmentEffect effect)
        : rewardType(type), count(count), tier(tier), augmentEffect(effect) {}
    // The offer copy of a template.
    static EventReward Offer(const EventReward& reward, Random& random);
};

}  // namespace drift
