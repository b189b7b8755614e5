#pragma once
// The third advert network's adapter: never ready, and ShowAd does nothing.
#include "platform/engine/Component.h"
#include "rewards/AdCallback.h"

namespace drift {

class ThirdNetworkAdManager : public Component {
public:
    static ThirdNetworkAdManager* Instance();
    static bool Ready();
    bool AdReady() const { return false; }
    void ShowAd(AdCallback) {}

    std::string TypeName() const override { return "ThirdNetworkAdManager"; }

protected:
    void Awake() override;
};

}  // namespace drift
