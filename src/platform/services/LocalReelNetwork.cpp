#include "platform/services/LocalReelNetwork.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace drift {

struct LocalReelNetwork::State {
    float reelSeconds, loadSeconds;
    std::string displayProblem = "no window";
    IReelPresenter* presenter = nullptr;
    std::vector<Ad*> ads;
    Ad* onScreen = nullptr;
    double elapsed = 0;

    bool Alive(const Ad* ad) const { return std::find(ads.begin(), ads.end(), ad) != ads.end(); }
    std::string Problem() const {
        if (!displayProblem.empty()) return displayProblem;
        if (!presenter) return "no advert screen";
        return presenter->ReelProblem();
    }
};

class LocalReelNetwork::Ad : public IRewardedVideoAd {
public:
    Ad(std::shared_ptr<State> state, RewardedVideoHandlers h) : handlers(std::move(h)), state_(std::move(state)) {
        state_->ads.push_back(this);
    }
    // The presenter is not called from here (this may run while the game is being torn down): it
    // sees the reel gone on its own.
    ~Ad() override {
        std::erase(state_->ads, this);
        if (state_->onScreen == this) state_->onScreen = nullptr;
    }

    void Load(const AdRequest&) override {
        loaded = false;
        loadLeft = state_->loadSeconds;
        loading = true;
    }
    bool IsLoaded() const override { return loaded; }
    void Show() override {
        if (!loaded || state_->onScreen) return;
        // The display may have gone since the load.
        if (!state_->Problem().empty()) return;
        loaded = false;
        state_->onScreen = this;
        state_->elapsed = 0;
        state_->presenter->BeginReel(state_->reelSeconds);
        std::function<void()> opening = handlers.opening;
        if (opening) opening();
    }

    // Moves a pending load on; its handler runs when it ends.
    void TickLoad(double seconds, const std::shared_ptr<State>& state) {
        if (!loading) return;
        loadLeft -= seconds;
        if (loadLeft > 0) return;
        loading = false;
        const std::string problem = state->Problem();
        loaded = problem.empty();
        RewardedVideoHandlers copy = handlers;  // a handler may destroy this advert
        if (loaded) {
            if (copy.loaded) copy.loaded();
        } else if (copy.failedToLoad) {
            copy.failedToLoad(problem);
        }
    }

    RewardedVideoHandlers handlers;
    bool loaded = false;
    bool loading = false;
    double loadLeft = 0;

private:
    std::shared_ptr<State> state_;
};

LocalReelNetwork::LocalReelNetwork(float reelSeconds, float loadSeconds) : state_(std::make_shared<State>()) {
    state_->reelSeconds = reelSeconds;
    state_->loadSeconds = loadSeconds;
}

LocalReelNetwork::~LocalReelNetwork() = default;

void LocalReelNetwork::Initialise(const std::string&) {}

std::unique_ptr<IRewardedVideoAd> LocalReelNetwork::CreateRewardedAd(const std::string&,
                                                                     RewardedVideoHandlers handlers) {
    return std::make_unique<Ad>(state_, std::move(handlers));
}

void LocalReelNetwork::SetDisplayProblem(std::string problem) { state_->displayProblem = std::move(problem); }
const std::string& LocalReelNetwork::DisplayProblem() const { return state_->displayProblem; }

void LocalReelNetwork::AttachPresenter(IReelPresenter* presenter) { state_->presenter = presenter; }

void LocalReelNetwork::DetachPresenter(IReelPresenter* presenter, bool closeReel) {
    if (state_->presenter != presenter) return;
    // Whatever was on screen went with the screen: the viewer saw it close.
    if (state_->onScreen && closeReel) {
        Ad* ad = state_->onScreen;
        state_->onScreen = nullptr;
        state_->presenter = nullptr;
        std::function<void()> closed = ad->handlers.closed;
        if (closed) closed();
        return;
    }
    state_->presenter = nullptr;
}

void LocalReelNetwork::Tick(double realSeconds) {
    if (!(realSeconds > 0)) return;
    auto state = state_;
    if (state->onScreen) state->elapsed = std::min<double>(state->elapsed + realSeconds, state->reelSeconds);
    // Handlers may create and destroy adverts: walk a copy and skip the ones gone meanwhile.
    const std::vector<Ad*> ads = state->ads;
    for (Ad* ad : ads)
        if (state->Alive(ad)) ad->TickLoad(realSeconds, state);
}

bool LocalReelNetwork::Playing() const { return state_->onScreen != nullptr; }
double LocalReelNetwork::Elapsed() const { return state_->onScreen ? state_->elapsed : 0; }
float LocalReelNetwork::ReelSeconds() const { return state_->reelSeconds; }
bool LocalReelNetwork::PlayedToEnd() const { return state_->onScreen && state_->elapsed >= state_->reelSeconds; }

int LocalReelNetwork::PendingLoads() const {
    return int(std::count_if(state_->ads.begin(), state_->ads.end(), [](const Ad* a) { return a->loading; }));
}

void LocalReelNetwork::Close() {
    auto state = state_;
    Ad* ad = state->onScreen;
    if (!ad) return;
    const bool earned = state->elapsed >= state->reelSeconds;
    state->onScreen = nullptr;
    if (state->presenter) state->presenter->EndReel();
    // The reward first, so the game sees a reel watched to its end before its close. Copies: a
    // handler may destroy the advert.
    RewardedVideoHandlers handlers = ad->handlers;
    if (earned && handlers.userEarnedReward) handlers.userEarnedReward();
    if (state->Alive(ad) && handlers.closed) handlers.closed();
}

}  // namespace drift
