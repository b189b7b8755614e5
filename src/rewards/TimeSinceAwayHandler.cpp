/*
 * Pays gold for time away, offering it in a dialog where an advert can double it. A return event
 * leads through CalculateEarnings and OpenMenu to a delayed WaitOpen, which applies the offline
 * percentage and shows the dialog; Collect pays and clears the offer. The offer has two parts:
 * fresh_ from this run's return, and carried_ from the save, of which carriedDoubled_ has already
 * been doubled. Saving stores what is still uncollected, so closing the game does not lose it.
 */
#include "rewards/TimeSinceAwayHandler.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "core/CurrencyController.h"
#include "core/FieldIncomeStatics.h"
#include "core/IScreen.h"
#include "core/SaveManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Scene.h"
#include "platform/services/Services.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "rewards/AdHub.h"
#include "rewards/AdPlacement.h"
#include "rewards/CoinBurster.h"
#include "rewards/VIPManager.h"

namespace drift {

namespace {
void SetText(Text* label, const std::string& text) {
    if (label) label->SetText(text);
}
void Show(GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

TimeSinceAwayHandler* TimeSinceAwayHandler::Instance() { return Scene::Active()->Instance<TimeSinceAwayHandler>(); }

void TimeSinceAwayHandler::Awake() { scene().SetInstance(this); }

// Subscribed from creation on, so the away time the save frame measures at its load is paid.
void TimeSinceAwayHandler::OnEnable() {
    returnSubscription_.Bind(scene().Statics<SaveManagerStatics>().OnReturnToGame,
                             [this](double seconds) { CalculateEarnings(seconds); });
}

void TimeSinceAwayHandler::OnDisable() { returnSubscription_.Reset(); }

// After the save frame's load (first in scene order): a previous run's offer that no return of
// this start has opened yet is offered on its own.
void TimeSinceAwayHandler::Start() {
    if (carried_ > 0 && !isOpening_ && TutorialDone()) {
        adWatched_ = false;
        // Only the carried gold is on offer here, so there is no fresh part for WaitOpen to scale.
        fresh_ = 0;
        StartWaiting();
    }
}

double TimeSinceAwayHandler::OfflinePercent() const {
    const VIPManager* vip = VIPManager::Instance();
    // Without a VIP manager the share is 0, so the fresh part pays nothing and only carried gold
    // can open the dialog.
    return vip ? vip->GetValue(VIPCategory::OfflineEarnings) : 0.0;
}

void TimeSinceAwayHandler::CalculateEarnings(double seconds) {
    // A clock set back gives no time away, never a negative payout.
    if (!std::isfinite(seconds) || seconds <= 0) return;
    // Raw income before the offline percentage: 5 gold a second over 3600 seconds gives 18000.
    const double earned = scene().Statics<FieldIncomeStatics>().TotalGPS() * seconds;
    // Written as a negated comparison so that NaN is turned away too.
    if (!(earned > 0)) return;  // nothing earned: no dialog, and nothing worth a log line
    std::ostringstream line;
    line << "Total Earnings: " << earned;
    log().Info(line.str());
    OpenMenu(earned);
}

void TimeSinceAwayHandler::OpenMenu(double earned) {
    if (!(earned > 0) || !std::isfinite(earned) || !TutorialDone()) return;
    if (!isOpening_) {
        adWatched_ = false;
        fresh_ = earned;
        StartWaiting();
        return;
    }
    // A later return while one waits or shows: the larger raw amount replaces this return's part.
    if (earned <= fresh_) return;
    adWatched_ = false;
    fresh_ = earned;
    SetText(earnedText, CurrencyController::FormatToString(amount()));
}

void TimeSinceAwayHandler::StartWaiting() {
    // Set before the routine starts and held until Collect or an abandoned wait, so a second
    // return cannot start another WaitOpen.
    isOpening_ = true;
    StartRoutine(WaitOpen());
}

Routine TimeSinceAwayHandler::WaitOpen() {
    co_await WaitSeconds{openDelay};
    // From here fresh_ is the payable amount, no longer the raw one: 18000 at 10 percent becomes
    // 1800. carried_ was scaled before it was saved, so it must not be scaled again.
    fresh_ = fresh_ * OfflinePercent() / 100;
    if (!(amount() > 0) || !TutorialDone()) {
        // Nothing to show: the fresh part is dropped, but carried_ stays and is written by the
        // next save.
        isOpening_ = false;
        fresh_ = 0;
        co_return;
    }
    ShowDialog();
}

// True while some part has not been doubled: a fresh part with no advert watched, or carried gold
// above its doubled share.
bool TimeSinceAwayHandler::Doublable() const { return (!adWatched_ && fresh_ > 0) || carried_ > carriedDoubled_; }

void TimeSinceAwayHandler::ShowDialog() {
    if (screen) screen->Open();
    dialogOpen_ = true;
    SetText(earnedText, CurrencyController::FormatToString(amount()));
    if (!Doublable()) {
        // Everything on offer was doubled before the game closed.
        SetText(displayText, adWatchedText);
        Show(doubleText, false);
        if (doubleButton) Show(&doubleButton->gameObject(), false);
        return;
    }
    const bool ready = AdHub::Ready();
    const IReachability* reach = services().reachability.get();
    const bool online = reach && reach->InternetReachable();
    SetText(displayText, online ? adReadyText : adUnavailableText);
    // Online with no advert ready, the button stays visible but disabled under the loading
    // caption; offline with none ready, it is hidden.
    Show(doubleText, online || ready);
    if (doubleButton) {
        Show(&doubleButton->gameObject(), online || ready);
        doubleButton->interactable = ready;
    }
    SetText(watchAdText, online && !ready ? kLoadingCaption : kWatchAdCaption);
    if (online && !ready) StartRoutine(WaitLoadAd());
}

Routine TimeSinceAwayHandler::WaitLoadAd() {
    for (;;) {
        co_await WaitSeconds{1};
        // Ends the once-a-second poll when the dialog has closed or nothing is left to double.
        if (!dialogOpen_ || !Doublable()) co_return;
        if (AdHub::Ready()) {
            if (doubleButton) doubleButton->interactable = true;
            SetText(watchAdText, kWatchAdCaption);
            co_return;
        }
    }
}

void TimeSinceAwayHandler::DoubleUp() {
    if (!dialogOpen_ || !Doublable()) return;
    AdPlacement::Offer(AdPlacement::kDoubleOffline, [this] { DoubleEarnings(AdResult::Success); });
}

void TimeSinceAwayHandler::DoubleEarnings(AdResult result) {
    if (result != AdResult::Success) return;
    // The advert was watched: its points are earned even when the offer has gone meanwhile.
    if (VIPManager* vip = VIPManager::Instance()) vip->AddVIPPoints(VIPManager::kAdvertPoints);
    // Checked again because the dialog may have been collected between the offer and the advert's
    // result.
    if (!dialogOpen_ || !Doublable()) return;
    ShowDoubled();
}

void TimeSinceAwayHandler::ShowDoubled() {
    if (!adWatched_) fresh_ *= 2;
    // Doubles only the part not doubled before: 100 carried with 40 already doubled gains 60 and
    // becomes 160, all of it then marked as doubled.
    carried_ += carried_ - carriedDoubled_;
    carriedDoubled_ = carried_;
    adWatched_ = true;
    Show(doubleText, false);
    SetText(displayText, adWatchedText);
    SetText(earnedText, CurrencyController::FormatToString(amount()));
    if (doubleButton) Show(&doubleButton->gameObject(), false);
}

void TimeSinceAwayHandler::Collect() {
    if (!dialogOpen_) return;
    // The total and the doubled flag must be read before the fields below are cleared.
    const double total = amount();
    const bool doubled = adWatched_ || carriedDoubled_ > 0;
    // Cleared before the routine starts, since CloseWhenAble runs only while dialogOpen_ is false,
    // and before paying, so a later save does not offer the same gold again.
    dialogOpen_ = false;
    isOpening_ = false;
    fresh_ = carried_ = carriedDoubled_ = 0;
    StartRoutine(CloseWhenAble());
    if (doubled) {
        if (CoinBurster* burster = CoinBurster::Instance()) {
            // The burst starts at the scene's marker object if it still exists, otherwise at the
            // fixed position.
            const Vec2 from = currencyFrom && !currencyFrom->destroyed() ? currencyFrom->WorldPosition().xy() : currencyDisp;
            burster->NewBurst(CurrencyType::Gold, from, random().Range(6, 10), total);
            return;
        }
        log().Warning("Offline earnings collected without a coin burster");
    }
    if (CurrencyController* ledger = CurrencyController::Instance()) ledger->AddCurrency(total, CurrencyType::Gold, false);
}

// The screen refuses a close while its show animation runs; it closes as soon as it can.
Routine TimeSinceAwayHandler::CloseWhenAble() {
    // The dialogOpen_ test stops the retries if a new offer has opened the screen meanwhile.
    while (screen && screen->IsOpen() && !dialogOpen_) {
        screen->Close();
        if (!screen->IsOpen()) co_return;
        co_await NextFrame{};
    }
}

// ---- Save ----

double TimeSinceAwayHandler::PendingAmount() const {
    if (dialogOpen_) return amount();
    // While the dialog waits to open, fresh_ is still raw, so the percentage is applied here; once
    // it is open, fresh_ is already scaled.
    if (isOpening_) return carried_ + fresh_ * OfflinePercent() / 100;
    return carried_;
}

void TimeSinceAwayHandler::Save(SaveDictionary& saveData) {
    saveData.Add(kPendingTag, PendingAmount());
    // A fresh part doubled in the open dialog is saved as doubled, so the next run cannot double
    // it again.
    saveData.Add(kPendingDoubledTag, carriedDoubled_ + (dialogOpen_ && adWatched_ ? fresh_ : 0.0));
}

void TimeSinceAwayHandler::Load(SaveDataWrapper loadedData) {
    double pending = loadedData.LoadData<double>(kPendingTag, 0.0);
    if (!std::isfinite(pending) || pending < 0) {
        loadedData.ReportDamage(kPendingTag, "the offline gold on offer must be a finite number not below 0; read as 0");
        pending = 0;
    }
    double doubled = loadedData.LoadData<double>(kPendingDoubledTag, 0.0);
    if (!std::isfinite(doubled) || doubled < 0 || doubled > pending) {
        // A doubled part above the offer is capped: 130 against 100 on offer reads as 100, leaving
        // nothing to double. Negative or non-finite values read as 0.
        const double kept = std::isfinite(doubled) && doubled > pending ? pending : 0.0;
        loadedData.ReportDamage(kPendingDoubledTag, "the doubled part of the offline gold must be from 0 to the gold on offer; read as " +
                                                        CurrencyController::FormatToString(kept));
        doubled = kept;
    }
    carried_ = pending;
    carriedDoubled_ = doubled;
}

void TimeSinceAwayHandler::LoadDefault() {
    carried_ = 0;
    carriedDoubled_ = 0;
}

}  // namespace drift
