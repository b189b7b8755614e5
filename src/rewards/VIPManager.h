#pragma once
// The VIP categories of the scene: each template's level selects its value. One per scene.
// (The point balance, purchases, window and save tags come with the VIP screen.)
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/engine/Component.h"
#include "rewards/VIPCategory.h"
#include "rewards/VIPCategoryTemplate.h"

namespace drift {

class VIPManager : public Component {
public:
    static VIPManager* Instance();

    // Scene data, every category at most once (the first of a repeated category wins). Set before
    // creation, or through SetTemplates afterwards.
    std::vector<VIPCategoryTemplate> categoryTemplates;
    void SetTemplates(std::vector<VIPCategoryTemplate> templates);

    // The category's current value; 0 when no template has that category.
    double GetValue(VIPCategory category) const;
    // nullptr when no template has that category.
    const VIPCategoryTemplate* GetTemplate(VIPCategory category) const;

    // Points earned from adverts, spent on category levels. Counts below 1 add nothing.
    void AddVIPPoints(int32_t count);
    int32_t GetPoints() const { return vipPoints_; }

    std::string TypeName() const override { return "VIPManager"; }

protected:
    void Awake() override;

private:
    void BuildDictionary();
    std::unordered_map<VIPCategory, size_t> templateDictionary_;
    int32_t vipPoints_ = 0;
};

}  // namespace drift
