/*
 * Sends the UFO with a drawn boost and runs that boost once an advert has paid for it. Tick calls
 * CheckBoost once a second, which compares the clock with nextBoost or boostEnd and moves the
 * state on through SetState. SelectBoost leaves the draw in boostType, secondsToRun and
 * multiplier, which the window shows and Running applies. The offer itself is tracked apart from
 * the state by offerPending_, so it can outlast the UFO's flight.
 */
#include "boosts/BoostManager.h"

#include "boosts/BoostClock.h"
#include "boosts/BoostRandom.h"
#include "boosts/EventPather.h"
#include "core/IScreen.h"
#include "core/MessageLine.h"
#include "core/Sounds.h"
#include "field/GameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/services/Services.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "rewards/AdHub.h"
#include "rewards/AnalyticsManager.h"
#include "rewards/VIPManager.h"
#include "tutorial/TutorialManager.h"

namespace drift {

BoostManager* BoostManager::Instance() {
    return Scene::Active()->Instance<BoostManager>();
}

void BoostManager::Awake() {
    scene().SetInstance<BoostManager>(this);
}

void BoostManager::Start() {
    BuildDictionary();
    // Entering Waiting draws the first nextBoost, which must exist before the routine makes its
    // first check.
    SetState(BoostState::Waiting);
    started_ = true;
    StartRoutine(Tick());
}

DateTime BoostManager::Now() const {
    return services().trustedClock->Now();
}

void BoostManager::BuildDictionary() {
    boostDictionary_.clear();
    // Stores indices into boostTemplates, so a change to that list calls for a rebuild. Emplace
    // does not overwrite, which is why the first template of a type wins.
    for (size_t i = 0; i < boostTemplates.size(); ++i)
        boostDictionary_.emplace(boostTemplates[i].boostType, i);
}

const BoostTemplate* BoostManager::TemplateOf(BoostType type) const {
    auto it = boostDictionary_.find(type);
    return it == boostDictionary_.end() ? nullptr : &boostTemplates[it->second];
}

const BoostTemplate* BoostManager::OfferedTemplate() const {
    // Covers -1, the value before the first draw, and an index beyond a list that has since become
    // shorter.
    if (offered_ < 0 || size_t(offered_) >= boostTemplates.size()) return nullptr;
    return &boostTemplates[size_t(offered_)];
}

bool BoostManager::TutorialDone() const {
    // A scene without a tutorial has nothing to finish first.
    const TutorialManager* tutorial = scene().Instance<TutorialManager>();
    return !tutorial || tutorial->TutorialCompleted();
}

void BoostManager::NewDelay() {
    // Counted from now, not from the previous due time: a draw of 300 means five minutes from this
    // call.
    nextBoost = Now().AddSeconds(BoostRandom::Of(scene()).Range(minDelay, maxDelay));
}

void BoostManager::SetTimer(const std::string& text) {
    if (boostTimer) boostTimer->SetText(text);
}

void BoostManager::ShowRunningIcon(bool show) {
    if (runningIcon) runningIcon->SetActive(show);
}

void BoostManager::SetState(BoostState state) {
    GameManager* gm = GameManager::Instance();
    switch (state) {
        case BoostState::Waiting:
            boostState = state;
            SetTimer("");
            if (eventPath) eventPath->DisableUFO();
            // boostType still names the last draw here, since only SelectBoost changes it, so this
            // switches off the boost that was running.
            if (gm) gm->DisableBoost(boostType);
            NewDelay();
            ShowRunningIcon(false);
            break;
        case BoostState::Available:
            // Checked before boostState is assigned, so the manager stays in the state it was in.
            if (boostTemplates.empty()) {
                log().Warning("BoostManager: no boost templates; no UFO is sent");
                return;
            }
            boostState = state;
            SetTimer("");
            MessageLine::Display(scene(), sightedText);
            ShowRunningIcon(false);
            // Has to come before SelectBoost, which overwrites boostType; afterwards the old boost
            // could no longer be named and would stay on.
            if (gm) gm->DisableBoost(boostType);
            SelectBoost();
            if (eventPath) eventPath->Setup();
            break;
        case BoostState::Running: {
            boostState = state;
            if (eventPath) eventPath->DisableUFO();
            if (gm) gm->EnableBoost(boostType, multiplier);
            const DateTime now = Now();
            // The seconds count from the grant, not from the draw, so time spent in the window or
            // the advert costs nothing.
            boostEnd = now.AddSeconds(secondsToRun);
            SetTimer(FormatTime(boostEnd.SecondsSince(now)));
            if (const BoostTemplate* t = OfferedTemplate(); t && boostIcon) {
                boostIcon->SetSprite(t->boostIcon);
                boostIcon->color = t->boostColour;
            }
            ShowRunningIcon(true);
            break;
        }
    }
}

// Replaces any earlier offer that was not taken: one set of fields holds the draw, so only the
// latest can be paid.
void BoostManager::SelectBoost() {
    if (boostTemplates.empty()) return;
    offered_ = BoostRandom::Of(scene()).Range(0, int(boostTemplates.size()));
    const BoostTemplate& t = boostTemplates[size_t(offered_)];
    boostType = t.boostType;
    t.SelectTier(BoostRandom::Of(scene()), secondsToRun, multiplier);
    offerPending_ = true;
}

void BoostManager::OpenScreen() {
    // Only a drawn boost that waits for its advert has a window to show.
    const BoostTemplate* t = OfferedTemplate();
    if (!t || !offerPending_) return;
    if (screen) screen->Open();
    if (windowIcon) {
        windowIcon->SetSprite(t->boostIcon);
        windowIcon->color = t->boostColour;
    }
    if (windowTitle) windowTitle->SetText(t->name);
    // Filled from the same fields that Running later uses for the strength and the end time.
    if (displayText) displayText->SetText(t->FormatDescription(multiplier, secondsToRun));
    // A snapshot taken on opening; WatchAd asks again when the button is pressed.
    if (watchAdButton) watchAdButton->interactable = AdHub::Ready();
}

void BoostManager::WatchAd() {
    if (!AdHub::Ready() || !offerPending_) return;
    AdHub::Instance()->ShowAd([this](AdResult result) { HandleAdResult(result); });
}

void BoostManager::HandleAdResult(AdResult result) {
    // An advert that was not finished leaves the offer pending, so it can be tried again.
    if (result != AdResult::Success) return;
    // One drawn boost, one grant: a repeated success (or one with nothing drawn) pays nothing.
    if (!offerPending_) {
        log().Warning("BoostManager: an advert success with no boost on offer grants nothing");
        return;
    }
    // Lowered before the payout steps, so a success arriving during one of them is refused.
    offerPending_ = false;
    if (watchAdButton) watchAdButton->interactable = false;  // the window may still be opening
    if (VIPManager* vip = VIPManager::Instance()) vip->AddVIPPoints(kVIPPoints);
    Sounds::Play(scene(), "Milestone", 1);
    if (AnalyticsManager* analytics = AnalyticsManager::Instance())
        analytics->TriggerEvent(AnalyticsEvent::WatchAd, {{"AdType", std::string(kPlacement)}});
    if (screen && screen->IsOpen()) screen->Close();
    if (eventPath) {
        eventPath->BurstAtUFO();
        eventPath->DisableUFO();
    }
    // Can be entered from Waiting too, when the UFO left while the advert was playing.
    SetState(BoostState::Running);
}

void BoostManager::CheckBoost() {
    // Until Start has drawn a delay, nextBoost holds no due time, so an early call does nothing.
    if (!started_) return;
    const DateTime now = Now();
    switch (boostState) {
        case BoostState::Waiting:
            if (now < nextBoost) return;
            // When either condition fails, a whole new delay is drawn instead of trying again next
            // second; with the default delays that is at least four minutes.
            if (TutorialDone() && AdHub::Ready())
                SetState(BoostState::Available);
            else
                NewDelay();
            return;
        case BoostState::Available:
            // Only the flight ends here. Waiting leaves offerPending_ alone, so an open window can
            // still be paid.
            if (!eventPath || !eventPath->pathing) SetState(BoostState::Waiting);
            return;
        case BoostState::Running:
            // At the exact end the timer still shows 00:00, and a later check ends the boost.
            if (now > boostEnd)
                SetState(BoostState::Waiting);
            else
                SetTimer(FormatTime(boostEnd.SecondsSince(now)));
            return;
    }
}

Routine BoostManager::Tick() {
    for (;;) {
        // Waits before checking, so the first check comes a second after Start.
        co_await WaitSeconds{1};
        CheckBoost();
    }
}

std::string BoostManager::FormatTime(double seconds) {
    return BoostClock::FormatTime(seconds);
}

double BoostManager::SecondsLeft() const {
    if (boostState != BoostState::Running) return 0;
    // The end may have passed since the last check, so a negative rest is shown as 0.
    return std::max(0.0, boostEnd.SecondsSince(Now()));
}

double BoostManager::SecondsToNextUFO() const {
    if (boostState != BoostState::Waiting) return 0;
    // Reads 0 while a UFO is on its way or a boost runs, as nextBoost is then an old time.
    return std::max(0.0, nextBoost.SecondsSince(Now()));
}

}  // namespace drift
