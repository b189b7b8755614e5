#include "rewards/VIPManager.h"

#include <cstdint>

#include "platform/engine/Scene.h"

namespace drift {

VIPManager* VIPManager::Instance() { return Scene::Active()->Instance<VIPManager>(); }

void VIPManager::Awake() {
    scene().SetInstance(this);
    BuildDictionary();
}

void VIPManager::SetTemplates(std::vector<VIPCategoryTemplate> templates) {
    categoryTemplates = std::move(templates);
    BuildDictionary();
}

void VIPManager::BuildDictionary() {
    templateDictionary_.clear();
    for (size_t i = 0; i < categoryTemplates.size(); ++i) templateDictionary_.emplace(categoryTemplates[i].category, i);
}

const VIPCategoryTemplate* VIPManager::GetTemplate(VIPCategory category) const {
    auto it = templateDictionary_.find(category);
    return it == templateDictionary_.end() ? nullptr : &categoryTemplates[it->second];
}

double VIPManager::GetValue(VIPCategory category) const {
    const VIPCategoryTemplate* t = GetTemplate(category);
    return t ? t->GetValue() : 0.0;
}

void VIPManager::AddVIPPoints(int32_t count) {
    if (count <= 0) return;
    // Saturate: a points total never wraps negative.
    vipPoints_ = count > INT32_MAX - vipPoints_ ? INT32_MAX : vipPoints_ + count;
}

}  // namespace drift
