/*
 * Runs one research at a time, from paying gold to raising the item's level, along with the advert
 * and gem shortcuts and the saved state. StartResearch stores an end time, and the second tick
 * calls CheckResearchProgress, which compares it with the clock and either redraws the countdowns
 * or completes the level. The shortcuts only move that end time and call the same check, so
 * completion has a single path. A separate cooldown with its own tick limits the advert shortcut
 * and outlives the research it was used on. Load must settle levels and the running flag before it
 * builds the rows.
 */
#include "fleet/ResearchManager.h"

#include <cmath>
#include <cstdio>

#include "core/CurrencyController.h"
#include "core/GameTick.h"
#include "core/IScreen.h"
#include "core/MessageLine.h"
#include "core/SaveManager.h"
#include "core/Sounds.h"
#include "fleet/ResearchSlot.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/services/Services.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "records/StatTracker.h"
#include "tutorial/TutorialManager.h"

namespace drift {

namespace {
constexpr const char* kComplete = "RESEARCH COMPLETE!";
constexpr const char* kReady = "READY";

// Labels are optional: a scene that leaves one unset simply does not show that text.
void Set(Text* label, const std::string& text) {
    if (label) label->SetText(text);
}

// Pads but does not cut: 5 becomes "05" and 100 stays "100".
std::string TwoDigits(long long v) {
    char b[32];
    std::snprintf(b, sizeof b, "%02lld", v);
    return b;
}
}  // namespace

ResearchManager* ResearchManager::Instance() { return Scene::Active()->Instance<ResearchManager>(); }

void ResearchManager::Awake() { scene().SetInstance<ResearchManager>(this); }

// OnDisable drops all three subscriptions, so they are made anew here, the cooldown one only if a
// cooldown is still pending. No time is lost while disabled, because progress is measured against
// stored end times and not by counting ticks.
void ResearchManager::OnEnable() {
    secondTick_.Bind(GameTick::Of(scene()).OnSecondUpdate, [this] { CheckResearchProgress(); });
    notation_.Bind(scene().Statics<CurrencyControllerStatics>().OnNotationChanged, [this] { RefreshSlots(); });
    if (hurryOnCooldown) SubscribeCooldown();
}

void ResearchManager::OnDisable() {
    secondTick_.Reset();
    notation_.Reset();
    cooldownTick_.Reset();
}

void ResearchManager::OnDestroy() { OnDisable(); }

// Research and cooldown deadlines are both set and compared through this one clock; mixing in
// another would shift the time left.
DateTime ResearchManager::Now() const { return services().trustedClock->Now(); }

// Without a ledger the balance reads as 0, so anything with a price counts as too expensive.
double ResearchManager::Gold() const {
    CurrencyController* ledger = CurrencyController::Instance();
    return ledger ? ledger->GetCurrency(CurrencyType::Gold) : 0;
}

double ResearchManager::Gems() const {
    CurrencyController* ledger = CurrencyController::Instance();
    return ledger ? ledger->GetCurrency(CurrencyType::Diamonds) : 0;
}

// ---- Formulas ----

double ResearchManager::GetMagnitude(int index) const { return IsValid(index) ? GetResearch(index).GetMagnitude() : 0; }
double ResearchManager::GetNextMagnitude(int index) const {
    return IsValid(index) ? GetResearch(index).GetNextMagnitude() : 0;
}
double ResearchManager::GetMagnitudeAtLevel(int index, int32_t level) const {
    return IsValid(index) ? GetResearch(index).GetMagnitudeAtLevel(level) : 0;
}
double ResearchManager::GetCost(int index) const { return IsValid(index) ? GetResearch(index).GetCost() : 0; }
double ResearchManager::GetTime(int index) const { return IsValid(index) ? GetResearch(index).GetTime() : 0; }
double ResearchManager::GetCostAtLevel(int index, int32_t level) const {
    return IsValid(index) ? GetResearch(index).GetCostAtLevel(level) : 0;
}
double ResearchManager::GetTimeAtLevel(int index, int32_t level) const {
    return IsValid(index) ? GetResearch(index).GetTimeAtLevel(level) : 0;
}
std::string ResearchManager::GetDescription(int index) const {
    return IsValid(index) ? GetResearch(index).GetDescription() : "";
}
std::string ResearchManager::GetDescriptionAtLevel(int index, int32_t level) const {
    return IsValid(index) ? GetResearch(index).GetDescriptionAtLevel(level) : "";
}

// One gem per 90 seconds or part of it: 100 seconds are 1.11 units and cost 2, a full hour costs
// 40. Zero, negative and NaN durations cost nothing.
double ResearchManager::GetCostToComplete(double seconds) {
    if (!(seconds > 0)) return 0;
    return std::ceil(seconds / 60 / 1.5);
}

// Between the end time and the next tick a research is due but still flagged as running; the clamp
// makes that gap read as 0 and not as a negative time.
double ResearchManager::SecondsLeft() const {
    if (!isResearching) return 0;
    return std::max(0.0, researchEnd.SecondsSince(Now()));
}

double ResearchManager::HurryCooldownLeft() const {
    if (!hurryOnCooldown) return 0;
    return std::max(0.0, hurryCooldownEnd.SecondsSince(Now()));
}

// ---- Time texts ----

std::string ResearchManager::FormatTimeWithColon(double seconds) {
    // Negative, infinite and NaN input shows as 00:00, which also keeps the cast to an integer
    // defined. 3725.9 seconds become 3725 and show as 01:02:05; under an hour the hours are left
    // out.
    long long total = seconds > 0 && std::isfinite(seconds) ? (long long)std::floor(seconds) : 0;
    const long long hours = total / 3600, minutes = (total % 3600) / 60, secs = total % 60;
    if (hours >= 1) return TwoDigits(hours) + ":" + TwoDigits(minutes) + ":" + TwoDigits(secs);
    return TwoDigits(minutes) + ":" + TwoDigits(secs);
}

std::string ResearchManager::FormatTime(double seconds) { return FormatTimeWithColon(std::trunc(seconds)); }

// ---- Actions ----

void ResearchManager::StartResearch(int index) {
    // Played before the checks, so a press that is then refused still sounds.
    Sounds::Play(scene(), "Confirm", 1.0f);
    if (isResearching || !IsValid(index)) return;
    const ResearchItem& item = GetResearch(index);
    const double cost = GetCost(index);
    // The price is that of the level after the current one, and exactly enough gold is enough.
    if (item.MaxLevel() || cost > Gold()) return;
    isResearching = true;
    if (CurrencyController* ledger = CurrencyController::Instance()) ledger->AddCurrency(-cost, CurrencyType::Gold, false);
    researchEnd = Now().AddSeconds(GetTime(index));
    currentlyResearching = index;
    // Comes after the end time and index are stored, because it reads both for the countdown and
    // the texts.
    ShowRunning();
    TutorialManager::OnTrigger("research");
}

void ResearchManager::OpenResearchScreen() {
    // The tick redraws rows only while the screen is open, so they may be out of date until this
    // call.
    RefreshSlots();
    if (researchScreen) researchScreen->Open();
    TutorialManager::OnTrigger("openResearch");
}

void ResearchManager::OpenScreen() {
    if (!isResearching) return;  // the hurry screen has nothing to hurry
    if (hurryScreen) hurryScreen->Open();
    RefreshHurryButtons();
}

void ResearchManager::RefreshHurryButtons() {
    if (adWatchButton) {
        // Without an advert front the hurry is not offered at all.
        adWatchButton->gameObject().SetActive(bool(offerAdvert));
        // Both conditions must hold: an advert ready to play and no cooldown left from the last
        // hurry.
        adWatchButton->interactable = AdvertReady() && !hurryOnCooldown;
    }
    const double price = GetCostToComplete(SecondsLeft());
    Set(gemCost, CurrencyController::FormatToString(price));
    // With nothing running the price is 0, which any balance covers, so the running flag is what
    // keeps the button off.
    if (instantButton) instantButton->interactable = isResearching && price <= Gems();
}

void ResearchManager::InstantComplete() {
    if (!isResearching) return;
    // Priced again at the moment of the press, since the price on the label falls as time runs
    // down.
    const double price = GetCostToComplete(SecondsLeft());
    if (price > Gems()) return;
    if (CurrencyController* ledger = CurrencyController::Instance())
        ledger->AddCurrency(-price, CurrencyType::Diamonds, false);
    // An end time equal to now already counts as reached, so the check below completes the
    // research at once instead of on the next tick.
    researchEnd = Now();
    if (hurryScreen) hurryScreen->Close();
    CheckResearchProgress();
}

void ResearchManager::Hurry() {
    if (!isResearching || hurryOnCooldown || !offerAdvert || !AdvertReady()) return;
    // Nothing changes until the advert grants its reward. State can move on in the meantime, so
    // HurryResearch tests it again.
    offerAdvert(kHurryPlacement, [this] { HurryResearch(); });
}

void ResearchManager::HurryResearch() {
    // A grant with nothing running (the research finished while the advert played) keeps the hurry.
    if (hurryOnCooldown || !isResearching) return;
    hurryOnCooldown = true;
    // The end must be set before the label below, which computes its text from it.
    hurryCooldownEnd = Now().AddSeconds(kHurryCooldownSeconds);
    Set(hurryCooldownText, FormatTimeWithColon(HurryCooldownLeft()));
    SubscribeCooldown();
    // This may push the end into the past. The check then completes the research immediately;
    // otherwise it writes the shortened countdown.
    researchEnd = researchEnd.AddSeconds(-kHurrySeconds);
    if (hurryScreen) hurryScreen->Close();
    CheckResearchProgress();
}

void ResearchManager::CompleteResearch() {
    // If nothing is running, the check stops in its idle branch and no level is gained.
    researchEnd = Now();
    CheckResearchProgress();
}

// ---- Periodic ----

void ResearchManager::CheckResearchProgress() {
    // Open rows are redrawn on each check, whether or not a research is running.
    if (researchScreen && researchScreen->IsOpen()) RefreshSlots();
    if (!isResearching) {
        // The icon invites the player to start something, so it can light up only while idle and
        // with an affordable level on offer.
        if (notificationIcon) notificationIcon->SetActive(CanAffordUpgrade());
        return;
    }
    if (notificationIcon) notificationIcon->SetActive(false);
    // Read once so that the test and the countdown below use the same instant.
    const DateTime now = Now();
    if (now < researchEnd) {
        SetCountdowns(FormatTimeWithColon(researchEnd.SecondsSince(now)));
        if (hurryScreen && hurryScreen->IsOpen()) RefreshHurryButtons();
        return;
    }
    // Cleared before the level and the event. A listener that calls back into this check finds it
    // idle, so the level rises only once, and the button and row refreshes below already see the
    // finished state.
    isResearching = false;
    if (!IsValid(currentlyResearching)) return;  // guarded at load; nothing to raise
    ResearchItem& item = researchItems[size_t(currentlyResearching)];
    // Raised before the event below, so listeners receive the magnitude of the new level.
    item.currentLevel += 1;
    Set(countDownTimer, "");
    Set(speedResearchCountdown, "");
    Set(buttonCountdown, kReady);
    Statics().OnResearchUpgrade.Raise(item.researchType, item.GetMagnitude(), item.currentLevel);
    MessageLine::Display(scene(), kComplete);
    Set(currentResearchTitle, kIdleTitle);
    Set(currentResearchDesc, "");
    if (hurryButton) hurryButton->SetActive(false);
    if (hurryScreen && hurryScreen->IsOpen()) hurryScreen->Close();
    RefreshHurryButtons();  // a screen still opening cannot close yet: nothing left to buy on it
    RefreshSlots();
    StartRoutine(DelayedStat());
}

Routine ResearchManager::DelayedStat() {
    // Counts the research a quarter of a second later, after the completion's labels and event
    // have been dealt with.
    co_await WaitSeconds{0.25f};
    IncrementStatTracker();
}

void ResearchManager::IncrementStatTracker() {
    if (StatTracker* stats = StatTracker::Instance()) stats->IncrementStat("research", 1);
}

void ResearchManager::SubscribeCooldown() {
    cooldownTick_.Bind(GameTick::Of(scene()).OnSecondUpdate, [this] { CheckHurryCooldown(); });
}

void ResearchManager::CheckHurryCooldown() {
    // Load can clear the flag while the tick is still subscribed; this branch then drops the
    // leftover subscription.
    if (!hurryOnCooldown) {
        cooldownTick_.Reset();
        return;
    }
    // Once the end is reached the tick unsubscribes itself, so outside a cooldown no per-second
    // work remains.
    if (Now() >= hurryCooldownEnd) {
        hurryOnCooldown = false;
        Set(hurryCooldownText, "");
        if (adWatchButton) adWatchButton->interactable = AdvertReady();
        cooldownTick_.Reset();
        return;
    }
    Set(hurryCooldownText, FormatTimeWithColon(HurryCooldownLeft()));
}

bool ResearchManager::CanAffordUpgrade() const {
    // Stops at the first item that is below its maximum and within the current gold.
    const double gold = Gold();
    for (int i = 0; i < ItemCount(); ++i)
        if (!researchItems[size_t(i)].MaxLevel() && GetCost(i) <= gold) return true;
    return false;
}

// ---- Labels ----

void ResearchManager::SetCountdowns(const std::string& text) {
    Set(countDownTimer, text);
    Set(buttonCountdown, text);
    Set(speedResearchCountdown, text);
}

void ResearchManager::ShowRunning() {
    // The level rises only on completion, so an item at level 3 shows the text of level 4, the one
    // being researched.
    Set(currentResearchDesc, GetDescription(currentlyResearching));
    Set(currentResearchTitle, IsValid(currentlyResearching) ? GetResearch(currentlyResearching).displayName : "");
    SetCountdowns(FormatTimeWithColon(SecondsLeft()));
    RefreshSlots();
    if (hurryButton) hurryButton->SetActive(true);
    if (notificationIcon) notificationIcon->SetActive(false);
}

// Leaves the rows and the notification icon alone: callers redraw the rows, and the next idle
// check sets the icon.
void ResearchManager::ShowIdle() {
    Set(currentResearchTitle, kIdleTitle);
    Set(currentResearchDesc, "");
    Set(countDownTimer, "");
    Set(speedResearchCountdown, "");
    Set(buttonCountdown, kReady);
    if (hurryButton) hurryButton->SetActive(false);
}

// ---- The list ----

void ResearchManager::ClearSlots() {
    for (ResearchSlot* slot : researchSlots)
        if (slot) scene().Destroy(&slot->gameObject());
    // Emptied together with the objects so that RefreshSlots cannot reach a destroyed row.
    researchSlots.clear();
}

void ResearchManager::SetupSlots() {
    // Old rows go first, so loading twice does not stack a second list under the first.
    ClearSlots();
    if (!slotTemplate) return;
    for (int i = 0; i < ItemCount(); ++i) {
        GameObject* root = scene().Instantiate(slotTemplate, slotParent);
        ResearchSlot* slot = root ? root->GetComponentInChildren<ResearchSlot>(true) : nullptr;
        if (!slot) {
            log().Error("ResearchManager: the row template has no ResearchSlot");
            // The other copies would come from the same template and lack the component too, so
            // building stops at the first failure.
            return;
        }
        root->SetName("ResearchSlot" + std::to_string(i));
        slot->SetupFromResearch(i, this, isResearching);
        researchSlots.push_back(slot);
    }
}

void ResearchManager::RefreshSlots() {
    for (ResearchSlot* slot : researchSlots)
        if (slot) slot->Refresh(isResearching);
}

// ---- Save ----

void ResearchManager::Save(SaveDictionary& saveData) {
    saveData.Add("w0research", isResearching);
    saveData.Add("w0researchEnd", SaveManager::SaveDateTime(researchEnd));
    saveData.Add("w0researchIndex", currentlyResearching);
    // Levels are keyed by position in the item list, "w0research0" for the first. Reordering the
    // items would hand saved levels to the wrong research.
    for (int i = 0; i < ItemCount(); ++i) saveData.Add("w0research" + std::to_string(i), researchItems[size_t(i)].currentLevel);
    saveData.Add("hurryCooldown", hurryOnCooldown);
    saveData.Add("hurryEnd", SaveManager::SaveDateTime(hurryCooldownEnd));
}

namespace {
// A saved date-time, or def reported as damage to the load when its text cannot be read.
DateTime ReadTime(const SaveDataWrapper& data, const std::string& tag, DateTime def) {
    const std::string text = data.LoadData<std::string>(tag, "");
    if (text.empty()) return def;
    try {
        // Unreadable text is detected by asking twice with different defaults. With a default of
        // 10:00:00, bad text gives 10:00:00 and then 10:00:01, so the answer followed the default;
        // a real saved 10:00:00 gives the same time both times.
        const DateTime t = SaveManager::GetDateTime(text, def);
        // A saved time that is the default itself (a research ended two hours before now) was read.
        const bool unread = t == def && SaveManager::GetDateTime(text, def.AddSeconds(1)) != t;
        if (unread) data.ReportDamage(tag, "\"" + text + "\" is no date-time; using " + def.ToString());
        return t;
    } catch (const std::exception& e) {
        // A parser that throws is handled like one that falls back: the damage is reported and
        // loading goes on.
        data.ReportDamage(tag, "\"" + text + "\" could not be read (" + e.what() + "); using " + def.ToString());
        return def;
    }
}
}  // namespace

void ResearchManager::Load(SaveDataWrapper loadedData) {
    // One instant serves all defaults in this load.
    const DateTime now = Now();
    isResearching = loadedData.LoadData<bool>("w0research", false);
    researchEnd = ReadTime(loadedData, "w0researchEnd", now.AddSeconds(-2 * 3600.0));
    currentlyResearching = loadedData.LoadData<int32_t>("w0researchIndex", 0);
    if (!IsValid(currentlyResearching)) {
        // An item the list no longer holds cannot be finished: drop the running research, keep the levels.
        loadedData.ReportDamage("w0researchIndex", std::to_string(currentlyResearching) + " is not one of the " +
                                                       std::to_string(ItemCount()) + " research items; " +
                                                       (isResearching ? "the running research is dropped" : "using 0"));
        currentlyResearching = 0;
        isResearching = false;
    }
    // "useOldSensors" has already been applied: the game manager loads before this participant.
    for (int i = 0; i < ItemCount(); ++i) {
        ResearchItem& item = researchItems[size_t(i)];
        const std::string tag = "w0research" + std::to_string(i);
        int32_t level = loadedData.LoadData<int32_t>(tag, 0);
        const int32_t max = item.EffectiveMaxLevel();
        // A level outside the range is pulled to the nearer end and reported: with a maximum of 5,
        // a saved 7 becomes 5 and -1 becomes 0.
        if (level < 0 || level > max) {
            loadedData.ReportDamage(tag, "level " + std::to_string(level) + " is outside 0.." + std::to_string(max) +
                                             "; using " + std::to_string(level < 0 ? 0 : max));
            level = level < 0 ? 0 : max;
        }
        item.currentLevel = level;
        // Sent for each item, level 0 included, so listeners can take over the loaded magnitudes.
        Statics().OnResearchLoaded.Raise(item.researchType, item.GetMagnitude(), item.currentLevel);
    }
    // Can only be judged once the levels are in. Finishing such a research would lift the item
    // above its maximum.
    if (isResearching && AtMax(currentlyResearching)) {
        loadedData.ReportDamage("w0research", "the running research of item " + std::to_string(currentlyResearching) +
                                                  " runs past its maximum level; it is dropped");
        isResearching = false;
    }
    // Each row is handed the running flag, so this waits until the checks above can no longer
    // change it.
    SetupSlots();
    if (isResearching) {
        ShowRunning();
        // A research whose end passed while the game was closed is completed here, after the
        // loaded levels have been announced.
        CheckResearchProgress();
    } else {
        ShowIdle();
        RefreshSlots();
    }
    hurryOnCooldown = loadedData.LoadData<bool>("hurryCooldown", false);
    // Without a cooldown the saved end is ignored and replaced by now.
    hurryCooldownEnd = hurryOnCooldown ? ReadTime(loadedData, "hurryEnd", now) : now;
    if (hurryOnCooldown) {
        // A cooldown that ran out while the game was closed shows 00:00 until the next tick clears
        // it.
        Set(hurryCooldownText, FormatTimeWithColon(HurryCooldownLeft()));
        SubscribeCooldown();
    } else {
        Set(hurryCooldownText, "");
    }
}

void ResearchManager::LoadDefault() {
    const DateTime now = Now();
    isResearching = false;
    // Already past, the same fallback Load uses when no end time was saved.
    researchEnd = now.AddSeconds(-2 * 3600.0);
    currentlyResearching = 0;
    for (ResearchItem& item : researchItems) item.currentLevel = 0;
    ShowIdle();
    hurryOnCooldown = false;
    hurryCooldownEnd = now;
    Set(hurryCooldownText, "");
    cooldownTick_.Reset();
    // Last, so the rows are built from the zeroed levels and the idle flag.
    SetupSlots();
}

}  // namespace drift
