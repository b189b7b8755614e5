#include "rewards/AnalyticsManager.h"

#include "platform/engine/Scene.h"

namespace drift {

AnalyticsManager* AnalyticsManager::Instance() {
    Scene* s = Scene::Active();
    return s ? s->Instance<AnalyticsManager>() : nullptr;
}

void AnalyticsManager::Awake() { scene().SetInstance<AnalyticsManager>(this); }

void AnalyticsManager::TriggerEvent(const std::string& eventName, const AnalyticsParameters& parameters) {
    recorded.push_back({eventName, parameters});
}

}  // namespace drift
