#pragma once
// The configuration of every advert source, in this order: the house advert, the third network, the
// main network, the second network.
#include "rewards/AdConfig.h"

namespace drift {

struct AdSettings {
    AdConfig orvoAd;
    AdConfig thirdNetworkAd;
    AdConfig mainNetworkAd;
    AdConfig secondNetworkAd;

    bool ShowOrvo() const { return orvoAd.enabled; }
    bool ShowThirdNetwork() const { return thirdNetworkAd.enabled; }
    bool ShowMainNetwork() const { return mainNetworkAd.enabled; }
    bool ShowSecondNetwork() const { return secondNetworkAd.enabled; }
};

}  // namespace drift
