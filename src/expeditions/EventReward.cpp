/*
 * Copies a reward so the source stays unchanged, drawing the augment effect at random when the
 * reward asks for it.
 */
#include "expeditions/EventReward.h"

#include "platform/engine/Random.h"

namespace drift {

EventReward EventReward::Offer(const EventReward& reward, Random& random) {
    EventReward copy(reward.rewardType, reward.count, reward.tier, reward.augmentEffect);
    if (reward.randomiseAugmentEffect) copy.augmentEffect = AugmentEffect(random.Range(0, kAugmentEffectCount));
    return copy;
}

}  // namespace drift
