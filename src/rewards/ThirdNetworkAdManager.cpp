/*
 * Registers the component as its scene's instance; the static Ready looks it up but ends in
 * AdReady's constant false.
 */
#include "rewards/ThirdNetworkAdManager.h"

#include "platform/engine/Scene.h"

namespace drift {

ThirdNetworkAdManager* ThirdNetworkAdManager::Instance() {
    Scene* s = Scene::Active();
    return s ? s->Instance<ThirdNetworkAdManager>() : nullptr;
}

bool ThirdNetworkAdManager::Ready() {
    ThirdNetworkAdManager* m = Instance();
    return m && m->AdReady();
}

void ThirdNetworkAdManager::Awake() { scene().SetInstance(this); }

}  // namespace drift
