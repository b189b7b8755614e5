/*
 * Acts as an advert network whose outcomes are set by its driver. CreateRewardedAd hands out
 * adverts that report to one shared State, where Load uses up queued failures and Show claims the
 * single place on screen. Play then frees that place and fires the advert's handlers in the order
 * the viewer's choice calls for. Handlers run inside these calls and may destroy the advert, so
 * state is updated before a handler is called and nothing of the advert is used after it.
 */
#include "platform/services/ScriptedAdNetwork.h"

#include <algorithm>

namespace drift {

// Shared by the network and its adverts, so either may go first.
struct ScriptedAdNetwork::State {
    Counts counts;
    std::string appId, lastAdUnitId;
    std::deque<std::string> failures;
    // Pointers that own nothing: an advert adds itself when built and removes itself when
    // destroyed. Alive compares addresses without following them, so it can be asked about an
    // advert that is already gone.
    std::vector<Ad*> ads;
    Ad* onScreen = nullptr;

    bool Alive(const Ad* ad) const { return std::find(ads.begin(), ads.end(), ad) != ads.end(); }
};

class ScriptedAdNetwork::Ad : public IRewardedVideoAd {
public:
    Ad(std::shared_ptr<State> state, RewardedVideoHandlers handlers)
        : state_(std::move(state)), handlers_(std::move(handlers)) {
        state_->ads.push_back(this);
    }
    ~Ad() override {
        std::erase(state_->ads, this);
        if (state_->onScreen == this) state_->onScreen = nullptr;
    }

    void Load(const AdRequest&) override {
        ++state_->counts.loads;
        // A new load gives up the advert held before, even when it then fails.
        loaded_ = false;
        if (!state_->failures.empty()) {
            std::string error = std::move(state_->failures.front());
            // Taken off the queue before the handler runs, so a handler that loads again at once
            // meets the next queued failure, not this one.
            state_->failures.pop_front();
            ++state_->counts.failedLoads;
            auto failed = handlers_.failedToLoad;  // copies: a handler may destroy this advert
            if (failed) failed(error);
            return;
        }
        // Set before the handler, so that a loaded handler can call Show straight away.
        loaded_ = true;
        auto loaded = handlers_.loaded;
        if (loaded) loaded();
    }
    bool IsLoaded() const override { return loaded_; }
    void Show() override {
        // When another advert is on screen the call does nothing and this one stays loaded. A
        // successful Show uses the load up, so showing again needs a new Load.
        if (!loaded_ || state_->onScreen) return;
        loaded_ = false;
        ++state_->counts.shows;
        state_->onScreen = this;
        auto opening = handlers_.opening;
        if (opening) opening();
    }

    // Each handler may destroy this advert (the game replaces it on close): check before every call.
    static void Fire(const std::shared_ptr<State>& state, Ad* ad, std::function<void()> RewardedVideoHandlers::*which) {
        if (!state->Alive(ad)) return;
        // A copy, because the handler may destroy the advert and with it the stored function while
        // it is running.
        std::function<void()> fn = ad->handlers_.*which;
        if (fn) fn();
    }

private:
    std::shared_ptr<State> state_;
    RewardedVideoHandlers handlers_;
    bool loaded_ = false;
};

ScriptedAdNetwork::ScriptedAdNetwork() : state_(std::make_shared<State>()) {}
ScriptedAdNetwork::~ScriptedAdNetwork() = default;

void ScriptedAdNetwork::Initialise(const std::string& appId) {
    ++state_->counts.initialisations;
    state_->appId = appId;
}

std::unique_ptr<IRewardedVideoAd> ScriptedAdNetwork::CreateRewardedAd(const std::string& adUnitId,
                                                                      RewardedVideoHandlers handlers) {
    ++state_->counts.adsCreated;
    state_->lastAdUnitId = adUnitId;
    return std::make_unique<Ad>(state_, std::move(handlers));
}

void ScriptedAdNetwork::QueueLoadFailure(std::string error) { state_->failures.push_back(std::move(error)); }
size_t ScriptedAdNetwork::QueuedFailures() const { return state_->failures.size(); }
bool ScriptedAdNetwork::AdvertOnScreen() const { return state_->onScreen != nullptr; }
const ScriptedAdNetwork::Counts& ScriptedAdNetwork::counts() const { return state_->counts; }
const std::string& ScriptedAdNetwork::appId() const { return state_->appId; }
const std::string& ScriptedAdNetwork::lastAdUnitId() const { return state_->lastAdUnitId; }
int ScriptedAdNetwork::LiveAds() const { return int(state_->ads.size()); }

bool ScriptedAdNetwork::Play(Viewer viewer) {
    Ad* ad = state_->onScreen;
    if (!ad) return false;
    // Clearing this after the handlers instead would wipe out an advert that a handler has just
    // shown.
    state_->onScreen = nullptr;  // the viewer is done with it whatever the handlers do
    // Keeps the State alive through both calls, even if a handler destroys the network.
    auto state = state_;
    using H = RewardedVideoHandlers;
    switch (viewer) {
        case Viewer::WatchToEnd:
            Ad::Fire(state, ad, &H::userEarnedReward);
            Ad::Fire(state, ad, &H::closed);
            break;
        case Viewer::CloseEarly: Ad::Fire(state, ad, &H::closed); break;
        case Viewer::RewardAfterClose:
            // If the closed handler destroys the advert, Fire finds it gone and the late reward is
            // not delivered.
            Ad::Fire(state, ad, &H::closed);
            Ad::Fire(state, ad, &H::userEarnedReward);
            break;
    }
    return true;
}

}  // namespace drift
