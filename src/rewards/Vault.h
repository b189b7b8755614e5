#pragma once
// The gem vault: collects the gems that debris carries (the ledger's CurrencyType::Vault) until the
// player claims them, all at once from 30 gems (times the VIP Diamonds multiplier), or ten by a
// watched advert ("VaultClaim10"), which then rests 15 minutes on the trusted clock. Gems paid out fly
// as a gem burst from the vault icon. A daily counter (gemsEarnedToday, which nothing raises yet) is
// reset when the local date changes. Save participant: "gemsInVault", "gemsToday" (ints),
// "tenClaimTime" (the saved date-time text of the end of the rest), "vaultToday" (the local date of
// the last daily reset).
#include <cstdint>
#include <string>

#include "core/ISaveLoad.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/services/DateTime.h"
#include "rewards/AdResult.h"

namespace drift {

class Button;
class GameObject;
class IScreen;
class Text;

class Vault : public Component, public ISaveLoad {
public:
    static constexpr const char* kGemsTag = "gemsInVault";
    static constexpr const char* kTodayCountTag = "gemsToday";
    static constexpr const char* kTenTimerTag = "tenClaimTime";
    static constexpr const char* kTodayTag = "vaultToday";
    static constexpr int32_t kClaimAllMinimum = 30;
    static constexpr int32_t kClaimTen = 10;
    static constexpr double kTenRestSeconds = 15 * 60;

    static Vault* Instance();

    int32_t gemsInVault = 0;
    // Gems that arrived before set-up; added to the vault when it is set up.
    int32_t poolToAdd = 0;
    int32_t gemsEarnedToday = 0;
    DateTime today;             // local date of the last daily reset
    DateTime tenGemClaimTimer;  // trusted clock: claim-ten is possible again from here
    bool resettingTenTimer = false;
    bool setup = false;

    // Interface parts; any may be missing.
    Text* vaultGems = nullptr;      // gems and the bonus
    Text* secondDisplay = nullptr;  // gems
    Text* claimTenCount = nullptr;  // the claim-ten countdown
    GameObject* needsFifty = nullptr;
    Button* claimTen = nullptr;
    Button* claimAll = nullptr;
    GameObject* vaultIcon = nullptr;
    IScreen* screen = nullptr;

    void AddGemsToVault(int32_t count);
    // Pays every gem times the VIP multiplier; nothing below 30 gems.
    void ClaimGems();
    // Offers the advert; nothing unless one is ready, the vault holds 10 gems and claim-ten rests not.
    void ClaimTen();
    // The advert's result: a Success pays 10 gems (what the vault holds, when fewer) and starts the
    // rest; a Success while resting (a second result of one advert) pays nothing.
    void HandleAdResult(AdResult result);
    void SetupButtons();
    void CheckTime();
    void Setup(bool fresh);
    void OpenScreen();
    static std::string FormatMMSS(double seconds);

    // The VIP Diamonds value, or 1 when the scene has no such category: a vault without VIP pays
    // the gems it holds. Never below 1, so claiming all never pays fewer gems than it takes.
    double Multiplier() const;
    int32_t ClaimAllPayout() const;
    int32_t Bonus() const;
    bool ClaimAllReady() const { return gemsInVault >= kClaimAllMinimum; }
    bool ClaimTenResting() const;
    double ClaimTenRestLeft() const;
    bool ClaimTenReady() const;
    static int32_t RoundHalfEven(double v);

    void Save(SaveDictionary& saveData) override;
    void Load(SaveDataWrapper loadedData) override;
    void LoadDefault() override;

    std::string TypeName() const override { return "Vault"; }

protected:
    void Awake() override;

private:
    DateTime Now() const;
    DateTime LocalToday() const;
    Vec2 IconPosition() const;
    void RenewLabel();
    void ShowCount();
    Routine EverySecond();

    ScopedSubscription<int32_t> vaultGems_;
};

}  // namespace drift
