/*
 * Keeps the player's gold, toxins and diamonds, along with the prestige reward drawn from the gold
 * of a round. Gains and spending go through AddCurrency, which updates the totals and then
 * announces them through scene-wide events; displays and the gem vault listen there instead of
 * being called. Start sets up a new player unless Load has already filled the totals. A save whose
 * gold is not finite is shown as it is for a few seconds, then zeroed and compensated.
 */
#include "core/CurrencyController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "core/MessageLine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/widgets/Text.h"

namespace drift {

namespace {

constexpr const char* kGoldBecameNaN =
    "SOMETHING CAUSED YOUR GOLD TO INCREASE TO NaN,\n PLEASE REPORT THIS TO THE DEVELOPERS";
constexpr const char* kGoldLoadedNaN = "YOUR GOLD LOADED AS NaN, PLEASE REPORT THIS TO THE DEVELOPER";

constexpr float kGainLabelSeconds = 1.0f;
constexpr float kBadLoadRecoverySeconds = 5.0f;
constexpr float kRecoveryHoursOfGold = 8.0f;
constexpr double kNewPlayerGold = 10;
constexpr double kDefaultDiamonds = 10;

// The gem vault counts whole gems: cut towards zero, saturated so a huge or NaN amount cannot
// overflow the conversion.
int32_t WholeGems(double amount) {
    // Has to come first: std::clamp passes NaN through, and converting NaN to an integer is
    // undefined.
    if (std::isnan(amount)) return 0;
    constexpr double lo = std::numeric_limits<int32_t>::min();
    constexpr double hi = std::numeric_limits<int32_t>::max();
    // 2.9 becomes 2, -2.9 becomes -2 and 3e9 becomes 2147483647. Both limits are exact in a
    // double, so the cast stays in range.
    return int32_t(std::clamp(std::trunc(amount), lo, hi));
}

// Prestige reward bands: above each threshold the rest counts only by the factor. Several factors
// were single-precision constants, kept as such so rewards stay what they always were.
struct RewardBand {
    double threshold;
    double factor;
};
// The order matters: each band works on the rest the earlier ones have already reduced, not on the
// original amount.
constexpr RewardBand kRewardBands[] = {
    {40, 0.5},
    {50, 0.25},
    {100, double(0.05f)},
    {500, double(0.001f)},
    {1000, double(0.01f)},
    {5000, double(0.1f)},
    {10000, double(0.1f)},
    {15000, double(0.1f)},
    {30000, double(0.1f)},
    {100000, double(0.1f)},
};

}  // namespace

CurrencyController* CurrencyController::Instance() { return Scene::Active()->Instance<CurrencyController>(); }

CurrencyControllerStatics& CurrencyController::Statics() {
    return Scene::Active()->Statics<CurrencyControllerStatics>();
}

void CurrencyController::Awake() {
    scene().SetInstance(this);
    // The label's text depends on the notation, so it is redrawn when that changes.
    notation_.Bind(Statics().OnNotationChanged, [this] { RefreshDiamondLabel(); });
}

void CurrencyController::Start() {
    // LoadDefault leaves wasLoaded alone, so a Start that follows it still hands out the starting
    // gold.
    if (wasLoaded) return;
    totalGold = kNewPlayerGold;
    totalGoldThisRound = kNewPlayerGold;
    // The starting gold counts towards this round but not towards gold ever earned.
    totalGoldEver = 0;
    // The counter shows what the player holds from the first frame, not a 0 until the first gain.
    ResetShownGold(totalGold);
}

void CurrencyController::Update() {
    if (input().GetKeyDown(Key::Space)) AddCurrency(totalGold * 0.1, CurrencyType::Gold, false);
}

double CurrencyController::GetCurrency(CurrencyType type) const {
    switch (type) {
        case CurrencyType::Gold: return totalGold;
        case CurrencyType::Toxins: return totalToxins;
        case CurrencyType::Diamonds: return totalDiamonds;
        // Vault gems are passed on by event and not held here, so there is no amount to report.
        case CurrencyType::Vault: return 0;
    }
    return 0;
}

void CurrencyController::AddCurrency(double amount, CurrencyType type, bool visually) {
    if (amount == 0) return;
    switch (type) {
        case CurrencyType::Gold: {
            // Tests the sum, so it catches a bad amount as well as a bad total. After a load with
            // non-finite gold, every gold change is therefore turned away until the recovery has
            // run.
            if (!std::isfinite(totalGold + amount)) {
                Notify(kGoldBecameNaN);
                return;
            }
            AddGoldAmount(amount);
            break;
        }
        case CurrencyType::Toxins: totalToxins += amount; break;
        case CurrencyType::Diamonds: totalDiamonds += amount; break;
        case CurrencyType::Vault:
            scene().Statics<CurrencyControllerStatics>().OnVaultGems.Raise(WholeGems(amount));
            break;
    }
    if (amount > 0 && visually && type == CurrencyType::Gold) SpawnGainLabel(amount);
    ShowGold();
    RefreshDiamondLabel();
}

// Spending lowers only the gold held: -30 on 100 leaves 70 and raises OnGoldSpent with 30. The
// round and lifetime totals grow with gains and are not reduced here.
void CurrencyController::AddGoldAmount(double amount) {
    totalGold += amount;
    CurrencyControllerStatics& events = scene().Statics<CurrencyControllerStatics>();
    if (amount < 0) {
        events.OnGoldSpent.Raise(-amount);
        return;
    }
    totalGoldEver += amount;
    totalGoldThisRound += amount;
    events.OnGoldEarned.Raise(totalGold, totalGoldEver);
}

// Meant for ordinary changes, which a counter may roll towards; ResetShownGold is for jumps that
// must appear at once.
void CurrencyController::ShowGold() { scene().Statics<CurrencyControllerStatics>().OnGoldShown.Raise(totalGold); }

void CurrencyController::ResetShownGold(double gold) { scene().Statics<CurrencyControllerStatics>().OnGoldReset.Raise(gold); }

void CurrencyController::AddNaNGold() {
    // Infinity makes the sum non-finite, so AddCurrency shows its message and leaves the gold
    // unchanged.
    AddCurrency(std::numeric_limits<double>::infinity(), CurrencyType::Gold, false);
}

void CurrencyController::EnsureGold(double gold) {
    // Lifts only the held gold, without events or a change to the earned totals. A NaN total
    // compares false and stays.
    if (totalGold < gold) totalGold = gold;
}

void CurrencyController::ResetMoney() {
    totalGold = 0;
    totalGoldEver = 0;
    totalGoldThisRound = 0;
    scene().Statics<CurrencyControllerStatics>().OnGoldReset.Raise(0);
}

void CurrencyController::SetupAfterReset() {
    Notify(kGoldLoadedNaN);
    // Must precede the payment, or the reset would wipe it; AddCurrency also refuses gold while
    // the total is not finite.
    ResetMoney();
    // Paid by the game manager once it exists in the scene; without one there is no gold rate to pay.
    scene().Statics<CurrencyControllerStatics>().OnPayHoursOfGold.Raise(kRecoveryHoursOfGold);
}

std::string CurrencyController::FormatToString(double value) {
    Scene* scene = Scene::Active();
    // Works without an active scene too, falling back to the ordinary format.
    if (scene && scene->Statics<CurrencyControllerStatics>().useScientific) return GetScientificFormat(value);
    return CurrencyToString(value);
}

// ---- Gain labels -------------------------------------------------------------------------------

void CurrencyController::SpawnGainLabel(double amount) {
    Text* label = TakeGainLabel();
    if (!label) return;
    label->SetText(FormatToString(amount));
    StartRoutine(ReturnGainLabel(label));
}

Text* CurrencyController::TakeGainLabel() {
    // The longest-waiting label is reused first. The pool has no fixed size: when all labels are
    // showing, another is made from the template and joins the pool once its time is up.
    if (!popoffPool.empty()) {
        Text* label = popoffPool.front();
        popoffPool.pop_front();
        label->gameObject().SetActive(true);
        label->gameObject().SetAsLastSibling();  // draw above the labels still showing
        return label;
    }
    if (!popoffTemplate) return nullptr;
    GameObject* made = scene().Instantiate(popoffTemplate, popoffParent);
    if (!made) return nullptr;
    // The true argument includes inactive objects, so a template kept switched off still yields
    // its Text.
    Text* label = made->GetComponentInChildren<Text>(true);
    if (!label) {
        log().Error("CurrencyController: the gain label template has no Text");
        scene().Destroy(made);
    }
    return label;
}

Routine CurrencyController::ReturnGainLabel(Text* label) {
    // The label is in no list while it shows, so it cannot be taken twice; it returns to the pool
    // only after it is hidden.
    co_await WaitSeconds{kGainLabelSeconds};
    label->gameObject().SetActive(false);
    popoffPool.push_back(label);
}

// ---- Prestige ----------------------------------------------------------------------------------

double CurrencyController::WorkOutResetReward() const {
    // Amounts up to 10 count in full, and above that the rest counts by three quarters before the
    // bands apply. For 110: 10 counted, rest 75; the 40 band makes it 50 counted, rest 17.5; no
    // later threshold is passed, so the reward is 67.5.
    const double a = totalGoldThisRound * resetMultiplier;
    double counted = 0;
    double rest = a;
    if (a > 10) {
        counted = 10;
        rest = (a - 10) * 0.75;
    }
    for (const RewardBand& band : kRewardBands) {
        if (rest > band.threshold) {
            counted += band.threshold;
            rest = (rest - band.threshold) * band.factor;
        }
    }
    return counted + rest;
}

void CurrencyController::PrestigeCurrency() {
    // The reward is worked out from totalGoldThisRound, so this has to happen before that total is
    // set back.
    resetAmount += WorkOutResetReward();
    timesGameReset += 1;
    totalGoldThisRound = kNewPlayerGold;
    totalGold = kNewPlayerGold;
}

// Each point adds one percent: 67.5 gives 1.675. The floor of 1 means the multiplier never lowers
// earnings.
double CurrencyController::GetTotalResetMultiplierToApply() const { return std::max(1.0, resetAmount * 0.01 + 1); }

void CurrencyController::RemoveResetMultiplierAmount(double amount) {
    resetAmount -= amount;
    if (resetAmount <= 0) resetAmount = 0;
}

// ---- Saving ------------------------------------------------------------------------------------

void CurrencyController::Save(SaveDictionary& saveData) {
    // Load reads these same tags, so a tag has to be changed in both places.
    saveData.Add("gold", totalGold);
    saveData.Add("totalGold", totalGoldEver);
    saveData.Add("totalThisRound", totalGoldThisRound);
    saveData.Add("diamonds", totalDiamonds);
    saveData.Add("timesReset", timesGameReset);
}

void CurrencyController::Load(SaveDataWrapper loadedData) {
    // Gold that is not a number keeps its own recovery below; gems and the totals have none, and no
    // amount of the game is ever below zero.
    totalGold = ReachableAmount(loadedData, "gold", 0, Keep::NonFinite);
    // Here positive infinity is kept, but NaN and negative infinity are reported and read as 0.
    totalGoldEver = ReachableAmount(loadedData, "totalGold", 0, Keep::Infinite);
    totalGoldThisRound = ReachableAmount(loadedData, "totalThisRound", 0, Keep::Infinite);
    totalDiamonds = ReachableAmount(loadedData, "diamonds", kDefaultDiamonds, Keep::Finite);
    timesGameReset = loadedData.LoadData<int32_t>("timesReset", 0);
    if (timesGameReset < 0) {
        loadedData.ReportDamage("timesReset", std::to_string(timesGameReset) + " resets; read as 0");
        timesGameReset = 0;
    }
    // Keeps a later Start from replacing the loaded amounts with a new player's.
    wasLoaded = true;
    // Shown at once: a roll up from 0 would show gold the player does not hold.
    ResetShownGold(totalGold);
    RefreshDiamondLabel();
    if (!std::isfinite(totalGold)) StartRoutine(RecoverFromBadGoldLoad());
}

// The default is for a missing tag only; a damaged amount becomes 0. Diamonds saved as -5
// therefore load as 0, not 10.
double CurrencyController::ReachableAmount(const SaveDataWrapper& data, const char* tag, double def, Keep keep) {
    const double v = data.LoadData<double>(tag, def);
    if (std::isfinite(v) && v >= 0) return v;
    if (keep == Keep::NonFinite && !std::isfinite(v)) return v;
    if (keep == Keep::Infinite && v == std::numeric_limits<double>::infinity()) return v;
    char text[40];
    // 17 significant digits identify a double exactly, and the longest such text, 24 characters,
    // fits the buffer.
    std::snprintf(text, sizeof text, "%.17g", v);
    data.ReportDamage(tag, std::string("amount ") + text + " is not one the game can reach; read as 0");
    return 0;
}

void CurrencyController::LoadDefault() {
    totalGold = 0;
    totalGoldEver = 0;
    totalGoldThisRound = 0;
    totalDiamonds = kDefaultDiamonds;
    timesGameReset = 0;
    ResetShownGold(0);
    RefreshDiamondLabel();
}

Routine CurrencyController::RecoverFromBadGoldLoad() {
    // Until this delay ends the bad amount stays in totalGold.
    co_await WaitSeconds{kBadLoadRecoverySeconds};
    SetupAfterReset();
}

// ---- Displays ----------------------------------------------------------------------------------

void CurrencyController::RefreshDiamondLabel() {
    if (topCurrencyAmountDiamonds) topCurrencyAmountDiamonds->SetText(FormatToString(totalDiamonds));
}

void CurrencyController::Notify(const std::string& text) { MessageLine::Display(scene(), text); }

}  // namespace drift
