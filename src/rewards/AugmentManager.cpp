#include "rewards/AugmentManager.h"

#include "platform/engine/Scene.h"

namespace drift {

AugmentManager* AugmentManager::Instance() { return Scene::Active()->Instance<AugmentManager>(); }

void AugmentManager::Awake() {
    scene().SetInstance(this);
    BuildTemplates();
}

void AugmentManager::SetTemplates(std::vector<AugmentTemplate> templates) {
    allAugments = std::move(templates);
    BuildTemplates();
}

void AugmentManager::BuildTemplates() {
    augmentTemplates_.clear();
    for (size_t i = 0; i < allAugments.size(); ++i) augmentTemplates_.emplace(allAugments[i].augmentEffect, i);
}

float AugmentManager::GetMagnitude(AugmentEffect effect, Tier tier) const {
    auto it = augmentTemplates_.find(effect);
    return it == augmentTemplates_.end() ? 0.0f : allAugments[it->second].GetEffectAtTier(tier);
}

}  // namespace drift
