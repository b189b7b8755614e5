#pragma once
// The analytics events the game reports, each under its name exactly as written here.
#include <cstdint>
#include <string_view>

namespace drift {

enum class AnalyticsEvent : int32_t {
    Purchase = 0,
    NewShipUnlock = 1,
    Reset = 2,
    OpenVault = 3,
    LuckyBox = 4,
    WatchAd = 5,
    CompleteEvent = 6,
};

constexpr std::string_view AnalyticsEventName(AnalyticsEvent e) {
    switch (e) {
        case AnalyticsEvent::Purchase: return "Purchase";
        case AnalyticsEvent::NewShipUnlock: return "NewShipUnlock";
        case AnalyticsEvent::Reset: return "Reset";
        case AnalyticsEvent::OpenVault: return "OpenVault";
        case AnalyticsEvent::LuckyBox: return "LuckyBox";
        case AnalyticsEvent::WatchAd: return "WatchAd";
        case AnalyticsEvent::CompleteEvent: return "CompleteEvent";
    }
    return "Reset";
}

}  // namespace drift
