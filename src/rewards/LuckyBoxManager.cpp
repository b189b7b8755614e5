#include "rewards/LuckyBoxManager.h"

#include <charconv>

#include "platform/engine/Scene.h"

namespace drift {

LuckyBoxManager* LuckyBoxManager::Instance() { return Scene::Active()->Instance<LuckyBoxManager>(); }

void LuckyBoxManager::Awake() { scene().SetInstance(this); }

void LuckyBoxManager::OpenMenu(Tier tier) { OpenMenu(static_cast<int32_t>(tier)); }

void LuckyBoxManager::OpenMenu(int32_t tierNumber) {
    if (tierNumber < 0 || tierNumber > static_cast<int32_t>(Tier::Legendary)) return;
    boxQueue.push_back(static_cast<Tier>(tierNumber));
}

void LuckyBoxManager::Setup(std::string_view tierIndices) {
    while (!tierIndices.empty()) {
        const size_t comma = tierIndices.find(',');
        const std::string_view entry = tierIndices.substr(0, comma);
        int32_t number = -1;
        const auto [end, error] = std::from_chars(entry.data(), entry.data() + entry.size(), number);
        if (error == std::errc{} && end == entry.data() + entry.size()) OpenMenu(number);
        if (comma == std::string_view::npos) break;
        tierIndices.remove_prefix(comma + 1);
    }
}

std::string LuckyBoxManager::GetSprite(Tier) const { return {}; }

}  // namespace drift
