/*
 * Runs a house advert through a fixed cycle: Setup picks and prepares a video, ShowAd plays it and
 * holds the callback, and Update waits for the player to stop before enabling the buttons. Either
 * button hands over the result and calls Close, which prepares the next video.
 */
#include "rewards/TestAd.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/services/Services.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/VideoPlayer.h"
#include "records/StatTracker.h"

namespace drift {

TestAd* TestAd::Instance() {
    Scene* s = Scene::Active();
    return s ? s->Instance<TestAd>() : nullptr;
}

bool TestAd::Ready() {
    TestAd* t = Instance();
    return t && t->AdReady();
}

void TestAd::Awake() { scene().SetInstance(this); }

void TestAd::Start() { Setup(); }

bool TestAd::AdReady() const {
    const IReachability* net = services().reachability.get();
    return net && net->InternetReachable() && videoPlayer && videoPlayer->isPrepared();
}

void TestAd::Setup() {
    if (orvoAds.empty() || !videoPlayer) return;
    const OrvoAd& ad = orvoAds[size_t(random().Range(0, int(orvoAds.size())))];
    videoPlayer->url = ad.videoURL;
    targetURL = ad.appURL;
    videoPlayer->Prepare();
}

void TestAd::SetButtons(bool interactable) {
    if (closeButton) closeButton->interactable = interactable;
    if (targetButton) targetButton->interactable = interactable;
}

void TestAd::ShowAd(AdCallback callback) {
    // A request made during a showing fails by itself and leaves the held callback untouched.
    if (!AdReady() || showing_) {
        if (callback) callback(AdResult::Fail);
        return;
    }
    finished = false;
    SetButtons(false);
    if (closeFill) closeFill->SetFillAmount(0);
    videoPlayer->Play();
    if (tempMute) tempMute(true);
    if (panel) panel->SetActive(true);
    callback_ = std::move(callback);
    showing_ = true;
}

void TestAd::Update() {
    if (!showing_ || !videoPlayer) return;
    if (videoPlayer->isPlaying()) {
        const int64_t count = videoPlayer->frameCount();
        // The count check avoids dividing by zero while the player reports no frames.
        if (closeFill && count > 0) closeFill->SetFillAmount(float(double(videoPlayer->frame()) / double(count)));
        return;
    }
    // finished latches the end of playback, so the fill and buttons are set once, not on each
    // later frame.
    if (finished) return;
    finished = true;
    if (closeFill) closeFill->SetFillAmount(1);
    SetButtons(true);
}

void TestAd::CloseButton() {
    if (!showing_ || !finished) return;
    // The member is emptied before the call, so the result cannot be given twice. showing_ is
    // still true here, so a ShowAd made from inside the callback gets Fail.
    AdCallback callback = std::exchange(callback_, {});
    if (callback) callback(AdResult::Skip);
    Close();
}

void TestAd::TargetButton() {
    if (!showing_ || !finished) return;
    if (IAppBridge* app = services().app.get(); app && !targetURL.empty()) app->OpenUrl(targetURL);
    AdCallback callback = std::exchange(callback_, {});
    if (callback) callback(AdResult::Success);
    if (StatTracker* stats = StatTracker::Instance()) stats->IncrementStat("adsWatched", 1);
    Close();
}

void TestAd::Close() {
    if (tempMute) tempMute(false);
    if (videoPlayer) videoPlayer->Stop();
    if (panel) panel->SetActive(false);
    showing_ = false;
    Setup();
}

}  // namespace drift
