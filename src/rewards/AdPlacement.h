#pragma once
// The places the game offers a rewarded advert, each reported by name in its WatchAd event, and the
// contract every one of them follows through Offer:
//   1. nothing happens unless AdHub::Ready() (the feature's button is not interactable then anyway);
//   2. an advert is shown through the hub;
//   3. every result but Success is ignored; on Success, WatchAd is reported with "AdType" set to the
//      placement, then the reward is granted.
// A feature checks its own extra condition (the bonus is not running, the hurry is not cooling
// down) before it calls Offer.
#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace drift {

class AdPlacement {
public:
    static constexpr const char* kUFOBoost = "UFOBoost";
    static constexpr const char* kDoubleBonus = "DoubleBonus";
    static constexpr const char* kDoubleOffline = "DoubleOffline";
    static constexpr const char* kHurryResearch = "HurryResearch";
    static constexpr const char* kVaultClaim10 = "VaultClaim10";
    static constexpr std::array<std::string_view, 5> kAll = {kUFOBoost, kDoubleBonus, kDoubleOffline, kHurryResearch,
                                                             kVaultClaim10};

    static bool IsPlacement(std::string_view name);
    // Steps 1-3 above; whether an advert was asked for.
    static bool Offer(const std::string& placement, std::function<void()> grant);
};

}  // namespace drift
