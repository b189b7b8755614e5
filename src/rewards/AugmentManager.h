#pragma once
// The augment kinds of the scene, their magnitudes, pictures and descriptions. One per scene.
// (The stock, crafting, fitting and the save tag come with the augment window.)
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/Component.h"
#include "rewards/AugmentTemplate.h"

namespace drift {

class AugmentManager : public Component {
public:
    static AugmentManager* Instance();

    // Scene data; the first template of each effect wins. Set before creation, or through
    // SetTemplates afterwards.
    std::vector<AugmentTemplate> allAugments;
    void SetTemplates(std::vector<AugmentTemplate> templates);

    // The magnitude (a percentage) of an effect at a tier; 0 without a template or outside its tiers.
    float GetMagnitude(AugmentEffect effect, Tier tier) const;

    // The stock: how many augments of an effect and tier the player holds (0 outside the effects/tiers).
    int32_t GetCount(AugmentEffect effect, Tier tier) const;
    void AddAugment(AugmentEffect effect, Tier tier);

    // Picture and description of an effect. Without a template for the effect (no augment data in
    // the scene) they fall back to kFallbackSymbol and "+{0}% " + the effect's words, so panels still
    // say what an augment does. The magnitude is written with at most 7 significant digits ("12.5", "5").
    std::string GetSymbol(AugmentEffect effect) const;
    std::string GetDescription(AugmentEffect effect, float magnitude) const;
    std::string GetDescription(AugmentEffect effect, Tier tier) const {
        return GetDescription(effect, GetMagnitude(effect, tier));
    }
    static std::string EffectWords(AugmentEffect effect);
    static constexpr const char* kFallbackSymbol = "augment";

    std::string TypeName() const override { return "AugmentManager"; }

protected:
    void Awake() override;

private:
    void BuildTemplates();
    const AugmentTemplate* Find(AugmentEffect effect) const;
    std::unordered_map<AugmentEffect, size_t> augmentTemplates_;
    static constexpr int kTierCount = 5;
    int32_t inventoryMatrix_[kAugmentEffectCount][kTierCount] = {};
};

}  // namespace drift
