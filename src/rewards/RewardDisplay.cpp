/*
 * Ties a reveal tile to one augment and passes a tap on to the manager's popup.
 */
#include "rewards/RewardDisplay.h"

#include "platform/engine/GameObject.h"
#include "rewards/LuckyBoxManager.h"

namespace drift {

void RewardDisplay::Setup(AugmentEffect effect, Tier tier, LuckyBoxManager* manager) {
    gameObject().SetActive(false);
    augmentEffect = effect;
    augmentTier = tier;
    controllerRef = manager;
    AugmentDisplay::Setup(effect, tier);
}

void RewardDisplay::Select() {
    // activeInHierarchy is also false when a parent is inactive, so hiding the holder alone stops
    // taps.
    if (!canSelect || !controllerRef || !gameObject().activeInHierarchy()) return;
    controllerRef->OpenPopup(augmentEffect, augmentTier);
}

GameObject* RewardDisplay::Holder() {
    GameObject* holder = gameObject().parent();
    return holder ? holder : &gameObject();
}

}  // namespace drift
