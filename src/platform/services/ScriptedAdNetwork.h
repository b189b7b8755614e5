#pragma once
// The headless advert network that tests and the console drive. A load answers at once: it succeeds
// unless a failure was queued (each queued failure fails one load). A shown advert opens at once and
// stays on screen until Play says what the viewer did:
//   WatchToEnd        the reward, then the close
//   CloseEarly        the close alone
//   RewardAfterClose  the close, then the reward (networks do deliver them in this order)
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/RewardedVideo.h"

namespace drift {

class ScriptedAdNetwork : public IRewardedVideoNetwork {
public:
    enum class Viewer { WatchToEnd, CloseEarly, RewardAfterClose };

    ScriptedAdNetwork();
    ~ScriptedAdNetwork() override;

    void Initialise(const std::string& appId) override;
    std::unique_ptr<IRewardedVideoAd> CreateRewardedAd(const std::string& adUnitId,
                                                       RewardedVideoHandlers handlers) override;

    // The next load fails with this error (queued failures are used one load each, in order).
    void QueueLoadFailure(std::string error = "No fill");
    size_t QueuedFailures() const;
    // Plays what the viewer does with the advert on screen; false (nothing happens) when none is.
    bool Play(Viewer viewer);
    bool AdvertOnScreen() const;

    // What the game asked of the network, for tests.
    struct Counts {
        int initialisations = 0;
        int adsCreated = 0;
        int loads = 0;
        int failedLoads = 0;
        int shows = 0;
    };
    const Counts& counts() const;
    const std::string& appId() const;
    const std::string& lastAdUnitId() const;
    int LiveAds() const;

private:
    class Ad;
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace drift
