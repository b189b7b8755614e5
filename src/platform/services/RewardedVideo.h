#pragma once
// A rewarded-video advert network: initialised once with the app's id, it serves rewarded adverts by
// ad-unit id. An advert is loaded, then shown once. Its handlers come in this order: loaded or
// failedToLoad after a load; opening when the video starts; userEarnedReward once the viewer has
// watched enough and closed when the video is dismissed, these two in either order. A network may call
// them from its own thread, so a handler should only hand the work over to the game loop. Once an
// advert object is destroyed, none of its handlers is called any more.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace drift {

struct RewardedVideoHandlers {
    std::function<void()> loaded;
    std::function<void(const std::string& error)> failedToLoad;
    std::function<void()> opening;
    std::function<void()> userEarnedReward;
    std::function<void()> closed;
};

// What an advert is loaded with; the default request asks for any advert.
struct AdRequest {
    std::vector<std::string> keywords;
};

class IRewardedVideoAd {
public:
    virtual ~IRewardedVideoAd() = default;
    virtual void Load(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    // Shows a loaded advert; an advert that is not loaded, or already shown, ignores it.
    virtual void Show() = 0;
};

class IRewardedVideoNetwork {
public:
    virtual ~IRewardedVideoNetwork() = default;
    virtual void Initialise(const std::string& appId) = 0;
    virtual std::unique_ptr<IRewardedVideoAd> CreateRewardedAd(const std::string& adUnitId,
                                                               RewardedVideoHandlers handlers) = 0;
};

}  // namespace drift
