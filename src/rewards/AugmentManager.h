#pragma once
// The augment kinds of the scene and their magnitudes. One per scene.
// (The stock, crafting, fitting and the save tag come with the augment window.)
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

    std::string TypeName() const override { return "AugmentManager"; }

protected:
    void Awake() override;

private:
    void BuildTemplates();
    std::unordered_map<AugmentEffect, size_t> augmentTemplates_;
};

}  // namespace drift
