#pragma once
// The main rewarded-video network's adapter: drives the network's adverts through a small state
// machine and turns their events into results for the feature that asked.
//
// Loading: 3 s of real time after start, then again 3 s after every failed load, for as long as
// loads fail; the next advert is loaded at once when one closes. Every network event does its work a
// frame later, inside the game loop. The close of an advert is handled a frame after it: Success
// (and "adsWatched" + 1) three frames later when the reward came first, else Skip one frame later.
// A reward that arrives after the close runs the close handling again: the feature then gets Skip and
// then Success. A ShowAd while not Ready shows nothing and never calls back, but its callback
// replaces the one kept for later results.
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/services/RewardedVideo.h"
#include "rewards/AdCallback.h"
#include "rewards/AdState.h"

namespace drift {

class GenericAdManager : public Component {
public:
    static constexpr float kRetrySeconds = 3;
    static constexpr int kSuccessFrames = 3;
    static constexpr int kSkipFrames = 1;

    GenericAdManager();
    ~GenericAdManager() override;

    // The scene's adapter, or nullptr.
    static GenericAdManager* Instance();
    // An adapter exists and is Ready.
    static bool Ready();
    bool AdReady() const { return adState == AdState::Ready; }
    void ShowAd(AdCallback callback);

    AdState adState = AdState::NotReady;
    // The callback of the latest ShowAd; replaced by every call, never cleared.
    AdCallback resultCallback;
    bool hasRunVideoClosedLogic = false;

    // Results decided and not yet delivered; adverts created so far (one per load).
    int PendingResults() const { return *pendingResults_; }
    int LoadsStarted() const { return loadsStarted_; }

    std::string TypeName() const override { return "GenericAdManager"; }

protected:
    void Awake() override;
    void Start() override;

private:
    void CreateAndLoad();
    // The network's close: the close handling, then the next advert's load.
    void HandleClosed();
    void RunCloseLogic();

    Routine WaitThenLoad();
    Routine OnLoaded();
    Routine OnFailedToLoad();
    Routine OnOpening();
    Routine OnRewarded();
    Routine CloseLogic();
    Routine Deliver(AdResult result, int frames);

    std::unique_ptr<IRewardedVideoAd> rewardedAd_;
    bool currentShown_ = false;
    // Shown adverts replaced since: a late reward may still come from one, so they are kept (a few)
    // until another advert is shown.
    std::vector<std::unique_ptr<IRewardedVideoAd>> retired_;
    std::shared_ptr<int> pendingResults_ = std::make_shared<int>(0);
    int loadsStarted_ = 0;
};

}  // namespace drift
