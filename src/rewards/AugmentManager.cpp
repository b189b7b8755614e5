#include "rewards/AugmentManager.h"

#include <cstdint>

#include "core/FieldText.h"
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

const AugmentTemplate* AugmentManager::Find(AugmentEffect effect) const {
    auto it = augmentTemplates_.find(effect);
    return it == augmentTemplates_.end() ? nullptr : &allAugments[it->second];
}

float AugmentManager::GetMagnitude(AugmentEffect effect, Tier tier) const {
    const AugmentTemplate* t = Find(effect);
    return t ? t->GetEffectAtTier(tier) : 0.0f;
}

int32_t AugmentManager::GetCount(AugmentEffect effect, Tier tier) const {
    const int e = static_cast<int>(effect), t = static_cast<int>(tier);
    if (e < 0 || e >= kAugmentEffectCount || t < 0 || t >= kTierCount) return 0;
    return inventoryMatrix_[e][t];
}

void AugmentManager::AddAugment(AugmentEffect effect, Tier tier) {
    const int e = static_cast<int>(effect), t = static_cast<int>(tier);
    if (e < 0 || e >= kAugmentEffectCount || t < 0 || t >= kTierCount) return;
    if (inventoryMatrix_[e][t] < INT32_MAX) ++inventoryMatrix_[e][t];
}

std::string AugmentManager::GetSymbol(AugmentEffect effect) const {
    const AugmentTemplate* t = Find(effect);
    return t && !t->symbol.empty() ? t->symbol : kFallbackSymbol;
}

std::string AugmentManager::GetDescription(AugmentEffect effect, float magnitude) const {
    const AugmentTemplate* t = Find(effect);
    std::string text = t ? t->descriptionFormat : "+{0}% " + EffectWords(effect);
    const std::string number = FieldText::Float7(magnitude);
    for (size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + number.size()))
        text.replace(at, 3, number);
    return text;
}

std::string AugmentManager::EffectWords(AugmentEffect effect) {
    switch (effect) {
        case AugmentEffect::MineSpeed: return "MINING SPEED";
        case AugmentEffect::FlySpeed: return "SHIP SPEED";
        case AugmentEffect::Capacity: return "CARGO CAPACITY";
        case AugmentEffect::Efficiency: return "EFFICIENCY";
    }
    return "MINING SPEED";
}

}  // namespace drift
