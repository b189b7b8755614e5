/*
 * Registers the scene's advert hub and passes readiness checks and show requests to the main
 * adapter; Ready answers false when the active scene, the hub or the adapter is missing.
 */
#include "rewards/AdHub.h"

#include "platform/engine/Scene.h"
#include "rewards/GenericAdManager.h"

namespace drift {

AdHub* AdHub::Instance() {
    Scene* s = Scene::Active();
    return s ? s->Instance<AdHub>() : nullptr;
}

bool AdHub::Ready() {
    AdHub* hub = Instance();
    return hub && hub->AdReady();
}

void AdHub::Awake() { scene().SetInstance(this); }

void AdHub::Start() { adSettings = deviceSettings; }

bool AdHub::AdReady() const { return mainNetworkAd && mainNetworkAd->AdReady(); }

void AdHub::ShowAd(AdCallback callback) {
    if (mainNetworkAd) mainNetworkAd->ShowAd(std::move(callback));
}

}  // namespace drift
