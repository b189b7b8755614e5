#include "rewards/GenericAdManager.h"

#include "platform/engine/Scene.h"
#include "platform/services/Services.h"
#include "records/StatTracker.h"

namespace drift {

namespace {
constexpr size_t kRetiredKept = 4;

// Counts a routine as pending while its frame lives (a stopped routine counts down too). The count
// is shared, as a routine's frame may outlive its owner by a little.
struct PendingMark {
    std::shared_ptr<int> count;
    explicit PendingMark(std::shared_ptr<int> c) : count(std::move(c)) { ++*count; }
    ~PendingMark() { --*count; }
};
}  // namespace

GenericAdManager::GenericAdManager() = default;
GenericAdManager::~GenericAdManager() = default;

GenericAdManager* GenericAdManager::Instance() {
    Scene* s = Scene::Active();
    return s ? s->Instance<GenericAdManager>() : nullptr;
}

bool GenericAdManager::Ready() {
    GenericAdManager* m = Instance();
    return m && m->AdReady();
}

void GenericAdManager::Awake() { scene().SetInstance(this); }

void GenericAdManager::Start() {
    Services& s = services();
    if (!s.adverts) {
        log().Warning("No rewarded-video network: adverts stay unavailable");
        return;
    }
    s.adverts->Initialise(s.settings.advertAppId);
    StartRoutine(WaitThenLoad());
}

Routine GenericAdManager::WaitThenLoad() {
    co_await WaitRealtime{kRetrySeconds};
    CreateAndLoad();
}

void GenericAdManager::CreateAndLoad() {
    IRewardedVideoNetwork* network = services().adverts.get();
    if (!network) return;
    // The advert being replaced may be the one whose close handler is running now: a shown one is
    // kept alive (it may still send its reward); one never shown has nothing more to say.
    if (rewardedAd_ && currentShown_) {
        retired_.push_back(std::move(rewardedAd_));
        if (retired_.size() > kRetiredKept) retired_.erase(retired_.begin());
    }
    RewardedVideoHandlers h;
    h.loaded = [this] { StartRoutine(OnLoaded()); };
    h.failedToLoad = [this](const std::string&) { StartRoutine(OnFailedToLoad()); };
    h.opening = [this] { StartRoutine(OnOpening()); };
    h.userEarnedReward = [this] { StartRoutine(OnRewarded()); };
    h.closed = [this] { HandleClosed(); };
    rewardedAd_ = network->CreateRewardedAd(services().settings.rewardedAdUnitId, std::move(h));
    currentShown_ = false;
    ++loadsStarted_;
    if (rewardedAd_) rewardedAd_->Load(AdRequest{});
}

Routine GenericAdManager::OnLoaded() {
    co_await NextFrame{};
    adState = AdState::Ready;
}

Routine GenericAdManager::OnFailedToLoad() {
    co_await NextFrame{};
    adState = AdState::NotReady;
    co_await WaitRealtime{kRetrySeconds};
    CreateAndLoad();
}

Routine GenericAdManager::OnOpening() {
    co_await NextFrame{};
    adState = AdState::Started;
    hasRunVideoClosedLogic = false;
}

Routine GenericAdManager::OnRewarded() {
    co_await NextFrame{};
    adState = AdState::Complete;
    // The close was handled before the reward arrived: handle it again, now with the reward.
    if (hasRunVideoClosedLogic) HandleClosed();
}

void GenericAdManager::ShowAd(AdCallback callback) {
    resultCallback = std::move(callback);
    if (adState != AdState::Ready || !rewardedAd_) return;
    hasRunVideoClosedLogic = false;
    retired_.clear();
    currentShown_ = true;
    rewardedAd_->Show();
}

void GenericAdManager::HandleClosed() {
    RunCloseLogic();
    CreateAndLoad();
}

void GenericAdManager::RunCloseLogic() {
    if (resultCallback) StartRoutine(CloseLogic());
}

Routine GenericAdManager::CloseLogic() {
    co_await NextFrame{};
    AdResult result = AdResult::Skip;
    int frames = kSkipFrames;
    if (adState == AdState::Complete) {
        if (StatTracker* stats = StatTracker::Instance()) stats->IncrementStat("adsWatched", 1);
        result = AdResult::Success;
        frames = kSuccessFrames;
    }
    StartRoutine(Deliver(result, frames));
    hasRunVideoClosedLogic = true;
}

Routine GenericAdManager::Deliver(AdResult result, int frames) {
    PendingMark pending(pendingResults_);
    co_await WaitFrames{frames};
    // A copy: the callback may call ShowAd, which replaces resultCallback.
    AdCallback callback = resultCallback;
    if (callback) callback(result);
}

}  // namespace drift
