#pragma once
// The second advert network's adapter. It never loads an advert: it says so at start, and ShowAd
// keeps the callback (never called) and logs "Ad not loaded!".
#include "platform/engine/Component.h"
#include "rewards/AdCallback.h"

namespace drift {

class SecondNetworkAdManager : public Component {
public:
    static SecondNetworkAdManager* Instance();
    static bool Ready();
    bool AdReady() const { return loaded; }
    void ShowAd(AdCallback callback);

    bool loaded = false;
    AdCallback heldCallback;

    std::string TypeName() const override { return "SecondNetworkAdManager"; }

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace drift
