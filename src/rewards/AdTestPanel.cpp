/*
 * Drives the advert test directly through the main adapter, without the hub, and prints each
 * outcome to the panel and the log. The device text is set once at start, while the analytics text
 * is refreshed on every update because readiness and the developer mark can change meanwhile.
 */
#include "rewards/AdTestPanel.h"

#include "platform/engine/Log.h"
#include "platform/services/Services.h"
#include "platform/widgets/Text.h"
#include "rewards/AnalyticsManager.h"
#include "rewards/GenericAdManager.h"

namespace drift {

void AdTestPanel::Start() {
    const IDeviceIdentity* device = services().device.get();
    if (deviceText) deviceText->SetText(device ? device->DeviceIdentifier() : "unknown device");
}

void AdTestPanel::Update() {
    if (!analyticsText) return;
    const AnalyticsManager* analytics = AnalyticsManager::Instance();
    if (!analytics || !analytics->analyticsReady())
        analyticsText->SetText("Analytics not ready: no events are logged");
    else if (analytics->amIADeveloper)
        analyticsText->SetText("Developer device: no analytics events are logged");
    else
        analyticsText->SetText("Analytics events are logged");
}

void AdTestPanel::TestAdvert() {
    if (!GenericAdManager::Ready()) {
        Print("Ad Unavailable");
        return;
    }
    // Capturing the shared flag by value keeps it alive after the panel, so it can be tested
    // before anything is reached through this.
    GenericAdManager::Instance()->ShowAd([this, alive = alive_](AdResult result) {
        if (!*alive) return;
        switch (result) {
            case AdResult::Fail: Print("Failed!"); break;
            case AdResult::Skip: Print("Skipped!"); break;
            case AdResult::Success: Print("Success!"); break;
        }
    });
}

void AdTestPanel::Print(const std::string& message) {
    lastMessage = message;
    log().Info(message);
    if (resultText) resultText->SetText(message);
}

}  // namespace drift
