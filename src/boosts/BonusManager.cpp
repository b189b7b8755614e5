/*
 * Runs the double-income bonus as a state machine fed by a one-second tick, advert results and the
 * loaded save. OpenScreen fixes the minutes, WatchAd asks for an advert, HandleAdResult pays it
 * out, and SetState turns the minutes into boostEnd. From there boostEnd, compared with the
 * trusted clock, decides when the bonus is over, and it is the one value saved. GameManager is
 * told about the doubling whenever the state is set, so income and display follow the same state.
 */
#include "boosts/BonusManager.h"

#include <algorithm>

#include "boosts/BoostClock.h"
#include "core/FieldText.h"
#include "core/GameTick.h"
#include "core/IScreen.h"
#include "core/MessageLine.h"
#include "core/SaveManager.h"
#include "core/Sounds.h"
#include "field/GameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Services.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "rewards/AdHub.h"
#include "rewards/AnalyticsManager.h"
#include "rewards/VIPManager.h"

namespace drift {

namespace {
void Set(Text* label, const std::string& text) {
    if (label) label->SetText(text);
}
void Show(Text* label, bool show) {
    if (label) label->gameObject().SetActive(show);
}

// The search goes on behind the inserted text, so a value is not scanned again and the loop ends.
std::string WithMinutes(std::string text, double minutes) {
    const std::string value = FieldText::Double15(minutes);
    for (size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + value.size()))
        text.replace(at, 3, value);
    return text;
}
}  // namespace

BonusManager* BonusManager::Instance() {
    return Scene::Active()->Instance<BonusManager>();
}

void BonusManager::Awake() {
    scene().SetInstance<BonusManager>(this);
}

// Once a second: the running bonus's countdown, and the watch button and "READY" as adverts come and go.
void BonusManager::OnEnable() {
    secondTick_.Bind(GameTick::Of(scene()).OnSecondUpdate, [this] { OnSecond(); });
}
void BonusManager::OnDisable() {
    secondTick_.Reset();
}
// The subscription's callback holds this object, so it is dropped here as well.
void BonusManager::OnDestroy() {
    OnDisable();
}

DateTime BonusManager::Now() const {
    return services().trustedClock->Now();
}

bool BonusManager::AdReady() const {
    return AdHub::Ready();
}

void BonusManager::OnSecond() {
    // The countdown goes first because it may end the bonus; the button and the ready label then
    // show the new state within the same tick.
    if (state == BoostState::Running) EverySecond();
    SetButton();
    SetReadyLabels();
}

void BonusManager::SetReadyLabels() {
    const bool ready = state == BoostState::Available && AdReady();
    Set(readyLabel, ready ? texts.ready : "");
    Show(readyLabel, state == BoostState::Available);
}

void BonusManager::SetState(BoostState value) {
    state = value;
    // Told on each change, not only on Running, so that entering Available also switches the
    // doubling off.
    if (GameManager* gm = GameManager::Instance()) gm->SetBonusActive(state == BoostState::Running);
    SetButton();
    switch (state) {
        case BoostState::Waiting:
            // The bonus never rests here.
            SetState(BoostState::Available);
            // The nested call has already refreshed the labels for Available, so nothing is left
            // to do.
            return;
        case BoostState::Running: {
            const DateTime now = Now();
            // Ten minutes put the end 600 seconds from now. With 0 minutes the end is now, and the
            // next EverySecond closes the bonus.
            boostEnd = now.AddSeconds(minutesToRun * 60);
            ShowRunning(FormatTime(boostEnd.SecondsSince(now)));
            break;
        }
        case BoostState::Available:
            Set(boostTimer, "");
            Show(boostTimer, false);
            Set(screenTimer, AdReady() ? texts.ready : "");
            // Load and LoadDefault come through here too, so the banner also appears when a game
            // starts with the bonus on offer.
            MessageLine::Display(scene(), texts.sighted);
            if (boostIcon) boostIcon->SetActive(false);
            break;
    }
    SetReadyLabels();
}

void BonusManager::ShowRunning(const std::string& timer) {
    Set(boostTimer, timer);
    Set(screenTimer, timer);
    Show(boostTimer, true);
    if (boostIcon) boostIcon->SetActive(true);
}

void BonusManager::OpenScreen() {
    const VIPManager* vip = VIPManager::Instance();
    // Kept until the advert pays: SetState reads this field and does not ask the VIP table again.
    minutesToRun = vip ? vip->GetValue(VIPCategory::BoostTime) : 0;
    if (screen) screen->Open();
    if (state == BoostState::Available) Set(screenTimer, AdReady() ? texts.ready : "");
    Set(displayText, WithMinutes(texts.bonusOffer, minutesToRun));
    SetButton();
}

void BonusManager::WatchAd() {
    if (!AdReady() || state == BoostState::Running) return;
    // Raised before the call, so the flag already stands if the result arrives while ShowAd is
    // still running.
    advertAsked_ = true;
    AdHub::Instance()->ShowAd([this](AdResult result) { HandleAdResult(result); });
}

void BonusManager::HandleAdResult(AdResult result) {
    // Any other result leaves the state and the request as they are, so the offer stays and the
    // player may press again.
    if (result != AdResult::Success) return;
    // One watch, one bonus: a success nobody asked for, or a second one, pays nothing.
    if (!advertAsked_ || state == BoostState::Running) {
        log().Warning("BonusManager: an advert success with no bonus asked for grants nothing");
        return;
    }
    // Lowered before anything is paid. A second success is then refused even after this bonus has
    // run out and the state is Available again.
    advertAsked_ = false;
    // The minutes were fixed when the window opened, so these points cannot lengthen the bonus
    // they come with.
    if (VIPManager* vip = VIPManager::Instance()) vip->AddVIPPoints(kVIPPoints);
    Sounds::Play(scene(), "Milestone", 1);
    if (AnalyticsManager* analytics = AnalyticsManager::Instance())
        analytics->TriggerEvent(AnalyticsEvent::WatchAd, {{"AdType", std::string(kPlacement)}});
    if (screen && screen->IsOpen()) screen->Close();
    SetState(BoostState::Running);  // the watch button goes off with it
}

void BonusManager::SetButton() {
    if (watchAdButton) watchAdButton->interactable = AdReady() && state == BoostState::Available;
}

void BonusManager::EverySecond() {
    if (state != BoostState::Running) return;
    const DateTime now = Now();
    // The exact end counts as over, which is what lets a bonus of zero length finish.
    if (now >= boostEnd) {
        SetState(BoostState::Available);
        return;
    }
    Set(boostTimer, FormatTime(boostEnd.SecondsSince(now)));
}

std::string BonusManager::FormatTime(double seconds) {
    return BoostClock::FormatTime(seconds);
}

double BonusManager::SecondsLeft() const {
    if (state != BoostState::Running) return 0;
    // Between the end and the next tick the state is still Running while the difference is already
    // negative, hence the floor of 0.
    return std::max(0.0, boostEnd.SecondsSince(Now()));
}

// ---- Save ----

void BonusManager::Save(SaveDictionary& saveData) {
    // Written in every state; an end that lies in the past is how a bonus on offer is stored.
    saveData.Add(kTag, SaveManager::SaveDateTime(boostEnd));
}

// Settles boostEnd first and derives the state from it afterwards. A missing text quietly takes
// the fallback, while an unreadable or too distant end is reported as damage.
void BonusManager::Load(SaveDataWrapper loadedData) {
    const DateTime now = Now();
    const DateTime fallback = now.AddSeconds(-kDefaultEndAgoSeconds);
    const std::string text = loadedData.LoadData<std::string>(kTag, "");
    boostEnd = fallback;
    if (!text.empty()) {
        try {
            // The second read below uses a default one second later. A text of the wrong shape
            // then gives a different answer, while a real time that happens to equal the fallback
            // gives the same one and raises no warning.
            boostEnd = SaveManager::GetDateTime(text, fallback);
            // GetDateTime answers the default for a text of the wrong shape; tell that from a real time.
            if (boostEnd == fallback && SaveManager::GetDateTime(text, fallback.AddSeconds(1)) != boostEnd)
                loadedData.ReportDamage(kTag, "\"" + text + "\" is no date-time; the bonus is not running");
        } catch (const std::exception& e) {
            loadedData.ReportDamage(
                kTag, "\"" + text + "\" could not be read (" + e.what() + "); the bonus is not running");
            boostEnd = fallback;
        }
    }
    // No bonus runs longer than the longest the VIP table gives: a later end is a damaged clock text.
    if (const VIPManager* vip = VIPManager::Instance())
        if (const VIPCategoryTemplate* t = vip->GetTemplate(VIPCategory::BoostTime); t && !t->values.empty()) {
            // The table holds minutes, and the maximum is taken over all its entries, not the one
            // in force now. With a largest entry of 10, an end 25 minutes ahead is cut to 600
            // seconds from now.
            const double longest = *std::max_element(t->values.begin(), t->values.end()) * 60;
            if (boostEnd.SecondsSince(now) > longest) {
                loadedData.ReportDamage(kTag, "\"" + text + "\" ends later than the longest bonus; it runs that long");
                boostEnd = now.AddSeconds(longest);
            }
        }
    // A request does not outlive a load: a success for an advert asked for earlier pays nothing.
    advertAsked_ = false;
    if (now > boostEnd) {
        SetState(BoostState::Available);
        return;
    }
    // Resumes with the end it had: no new end time.
    state = BoostState::Running;
    // SetState(Running) would move boostEnd to a full new period, so its other steps are done here
    // by hand.
    if (GameManager* gm = GameManager::Instance()) gm->SetBonusActive(true);
    ShowRunning(FormatTime(boostEnd.SecondsSince(now)));
    SetButton();
    SetReadyLabels();
}

void BonusManager::LoadDefault() {
    advertAsked_ = false;
    // The end lies in the past, so a save made straight away loads as on offer again.
    boostEnd = Now().AddSeconds(-kDefaultEndAgoSeconds);
    SetState(BoostState::Available);
}

}  // namespace drift
