#pragma once
// The one front every rewarded-advert feature goes through: it asks Ready, then ShowAd(handler), and
// gets one or more results on its handler (see AdPlacement for the contract). Every request goes to
// the main network's adapter; the other adapters are held and never routed to.
#include <cstdint>

#include "platform/engine/Component.h"
#include "rewards/AdCallback.h"
#include "rewards/AdSettings.h"

namespace drift {

class GenericAdManager;
class SecondNetworkAdManager;
class TestAd;
class ThirdNetworkAdManager;

class AdHub : public Component {
public:
    enum class AdType : int32_t { MainNetwork = 0, SecondNetwork = 1, ThirdNetwork = 2, Orvo = 3 };

    // The scene's hub, or nullptr when it has none.
    static AdHub* Instance();
    // Whether the scene's hub has an advert to show; false without a hub.
    static bool Ready();

    bool AdReady() const;
    AdType GetAdToShow() const { return AdType::MainNetwork; }
    // Forwards to the main adapter; without one nothing happens and the callback is never called.
    void ShowAd(AdCallback callback);

    // Scene data: adSettings becomes deviceSettings at start.
    AdSettings editorSettings, deviceSettings, adSettings;
    // Scene references; the hub does not own the adapters.
    ThirdNetworkAdManager* thirdNetworkAd = nullptr;
    TestAd* orvoAd = nullptr;
    SecondNetworkAdManager* secondNetworkAd = nullptr;
    GenericAdManager* mainNetworkAd = nullptr;

    std::string TypeName() const override { return "AdHub"; }

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace drift
