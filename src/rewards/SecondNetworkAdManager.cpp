/*
 * Registers the component as its scene's instance, so the static calls can find it, and answers
 * readiness from the loaded flag.
 */
#include "rewards/SecondNetworkAdManager.h"

#include "platform/engine/Scene.h"

namespace drift {

SecondNetworkAdManager* SecondNetworkAdManager::Instance() {
    Scene* s = Scene::Active();
    return s ? s->Instance<SecondNetworkAdManager>() : nullptr;
}

// False without an active scene or a registered instance, so callers need no null check.
bool SecondNetworkAdManager::Ready() {
    SecondNetworkAdManager* m = Instance();
    return m && m->AdReady();
}

void SecondNetworkAdManager::Awake() { scene().SetInstance(this); }

void SecondNetworkAdManager::Start() { log().Info("Loading rewardedVideo ad..."); }

void SecondNetworkAdManager::ShowAd(AdCallback callback) {
    heldCallback = std::move(callback);
    log().Info("Ad not loaded!");
}

}  // namespace drift
