#pragma once
// The ledger of the player's money (gold, gems, toxins), its running totals, the gem label, the
// short-lived gain labels, and the text form of large amounts used by every screen. What changes in
// it reaches the statistics, the tutorial count, the gold counter, the vault and the message line
// through its per-scene events (CurrencyControllerStatics, MessageLine).
#include <cstdint>
#include <deque>
#include <string>

#include "core/CurrencyControllerStatics.h"
#include "core/CurrencyType.h"
#include "core/ISaveLoad.h"
#include "core/NumberFormat.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Scene.h"

namespace drift {

class Text;

class CurrencyController : public Component, public ISaveLoad {
public:
    static CurrencyController* Instance();
    static CurrencyControllerStatics& Statics();

    // Balances and totals.
    double totalGold = 0;
    double totalGoldEver = 0;       // sum of every positive gold addition
    double totalGoldThisRound = 0;  // gold earned since the last prestige reset
    double totalDiamonds = 0;       // shown to the player as gems
    double totalToxins = 0;         // held only; never saved or shown
    double resetAmount = 1;         // accumulated prestige reward; not saved
    double resetMultiplier = 1e-9;  // gold this round -> prestige reward
    int32_t timesGameReset = 0;
    bool wasLoaded = false;  // values came from a save file
    bool hasResetAmountChanged = false;

    // Display links (scene data). Any of them may be missing; the ledger then just skips that display.
    Text* topCurrencyAmountDiamonds = nullptr;
    Prefab popoffTemplate;             // builds one gain label; a Text on it or below takes the amount
    GameObject* popoffParent = nullptr;
    std::deque<Text*> popoffPool;      // idle gain labels

    static constexpr const auto& suffix = NumberFormat::suffix;

    // Ledger. AddCurrency is the one operation that changes a balance: a cost is paid by adding its
    // negative, after the caller has checked GetCurrency(type) >= cost (the ledger never refuses an
    // overdraft). A gold addition that would make gold NaN or infinite is refused with a message.
    double CurrentGold() const { return totalGold; }
    double TotalGoldEver() const { return totalGoldEver; }
    double CurrentDiamonds() const { return totalDiamonds; }
    double GetCurrency(CurrencyType type) const;
    void AddCurrency(double amount, CurrencyType type, bool visually);
    void AddGoldWithEffect(double amount) { AddCurrency(amount, CurrencyType::Gold, true); }
    void AddGold(float amount) { AddCurrency(amount, CurrencyType::Gold, false); }
    void AddGems(int32_t count) { AddCurrency(count, CurrencyType::Diamonds, false); }
    // Developer test of the NaN guard.
    void AddNaNGold();
    // Raises gold to at least `gold`; nothing else changes.
    void EnsureGold(double gold);
    // Gold, gold ever and gold this round become 0; the counter jumps to 0.
    void ResetMoney();
    // Recovery from gold that loaded as NaN or infinite: message, ResetMoney, eight hours of gold.
    void SetupAfterReset();

    // Text forms. FormatToString follows the scene's useScientific flag (CurrencyControllerStatics), the
    // player's notation preference; every amount on screen goes through it, the gem label included.
    static std::string CurrencyToString(double value) { return NumberFormat::CurrencyToString(value); }
    static std::string PerSecCurrencyToString(double value) { return NumberFormat::CurrencyToString(value); }
    static std::string GetScientificFormat(double value) { return NumberFormat::GetScientificFormat(value); }
    static std::string FormatToString(double value);

    // Prestige. No screen of the game offers a reset yet; these keep the arithmetic.
    double WorkOutResetReward() const;
    void PrestigeCurrency();
    double GetTotalResetMultiplier() const { return resetAmount; }
    double GetTotalTapResetMultiplier() const { return resetAmount; }
    double GetTotalResetMultiplierToApply() const;
    void RemoveResetMultiplierAmount(double amount);
    void SetTimeReset(int32_t times) { timesGameReset = times; }
    int32_t GetTimesGameReset() const { return timesGameReset; }
    bool HasResetAmountChanged() const { return hasResetAmountChanged; }
    void SetHasResetAmountChanged(bool changed) { hasResetAmountChanged = changed; }
    double GetTotalBrainsEver() const { return totalGoldEver; }
    double GetTotalBrainsThisRound() const { return totalGoldThisRound; }

    // Save participant: "gold", "totalGold", "totalThisRound", "diamonds" (doubles), "timesReset" (int).
    void Save(SaveDictionary& saveData) override;
    void Load(SaveDataWrapper loadedData) override;
    void LoadDefault() override;

protected:
    void Awake() override;
    // A new player (nothing loaded) starts with 10 gold.
    void Start() override;
    // Developer key: Space adds a tenth of the current gold.
    void Update() override;

private:
    // Which unreachable amounts a loaded tag keeps: NaN and infinities (gold has its own recovery),
    // +infinity (a running total may pass the largest double), or none. Negative amounts and
    // everything not kept read as 0, reported.
    enum class Keep { NonFinite, Infinite, Finite };
    static double ReachableAmount(const SaveDataWrapper& data, const char* tag, double def, Keep keep);
    void AddGoldAmount(double amount);
    void SpawnGainLabel(double amount);
    Text* TakeGainLabel();
    Routine ReturnGainLabel(Text* label);
    Routine RecoverFromBadGoldLoad();
    void RefreshDiamondLabel();
    void ShowGold();
    // The gold counter jumps to gold instead of rolling to it.
    void ResetShownGold(double gold);
    void Notify(const std::string& text);

    ScopedSubscription<> notation_;
};

}  // namespace drift
