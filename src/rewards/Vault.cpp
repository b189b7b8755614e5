/*
 * Keeps a store of gems that the player empties in two ways: ClaimGems pays them all times the VIP
 * multiplier, and ClaimTen pays up to kClaimTen of them without it after an advert, then starts a
 * rest. Gems arrive through the OnVaultGems event and wait in poolToAdd until Load or LoadDefault
 * has run Setup. Payouts go out through CoinBurster, with the vault's count lowered first. The
 * rest is kept as its end time, tenGemClaimTimer, from which the button state and the countdown in
 * EverySecond are worked out.
 */
#include "rewards/Vault.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/CurrencyController.h"
#include "core/CurrencyControllerStatics.h"
#include "core/IScreen.h"
#include "core/SavedTime.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Scene.h"
#include "platform/services/Services.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "rewards/AdHub.h"
#include "rewards/AdPlacement.h"
#include "rewards/AnalyticsManager.h"
#include "rewards/CoinBurster.h"
#include "rewards/SavedDateTag.h"
#include "rewards/VIPManager.h"

namespace drift {

namespace {
void Set(Text* label, const std::string& text) {
    if (label) label->SetText(text);
}

std::string Gems(int32_t n) { return CurrencyController::FormatToString(double(n)); }
}  // namespace

Vault* Vault::Instance() { return Scene::Active()->Instance<Vault>(); }

void Vault::Awake() {
    scene().SetInstance(this);
    vaultGems_.Bind(scene().Statics<CurrencyControllerStatics>().OnVaultGems, [this](int32_t n) { AddGemsToVault(n); });
}

// Rests are timed on the trusted clock, while the day's count turns over on the local calendar
// date below.
DateTime Vault::Now() const { return services().trustedClock->Now(); }
DateTime Vault::LocalToday() const { return services().localClock->Today(); }

Vec2 Vault::IconPosition() const {
    if (!vaultIcon) return {};
    const Vec3 p = vaultIcon->WorldPosition();
    return {p.x, p.y};
}

// Rounds to the nearest whole number, ties to the even one: 2.5 gives 2, 3.5 gives 4, -2.5 gives
// -2. A value that is not finite gives 0, and the clamp comes before the cast because converting a
// double outside the int range is undefined.
int32_t Vault::RoundHalfEven(double v) {
    if (!std::isfinite(v)) return 0;
    const double lower = std::floor(v);
    const double diff = v - lower;
    double r = lower;
    if (diff > 0.5 || (diff == 0.5 && std::fmod(lower, 2.0) != 0)) r = lower + 1;
    return int32_t(std::clamp(r, -2147483648.0, 2147483647.0));
}

double Vault::Multiplier() const {
    const VIPManager* vip = scene().Instance<VIPManager>();
    if (!vip || !vip->GetTemplate(VIPCategory::Diamonds)) return 1;
    const double m = vip->GetValue(VIPCategory::Diamonds);
    // A multiplier below 1 or not finite counts as 1, so the claim-all payout is never less than
    // the vault holds.
    return std::isfinite(m) && m > 1 ? m : 1;
}

// With 10 gems at a multiplier of 1.5 the payout is 15 and the bonus 5, which RenewLabel shows as
// 10 (+5).
int32_t Vault::ClaimAllPayout() const { return RoundHalfEven(Multiplier() * double(gemsInVault)); }
int32_t Vault::Bonus() const { return RoundHalfEven((Multiplier() - 1) * double(gemsInVault)); }

bool Vault::ClaimTenResting() const { return Now() < tenGemClaimTimer; }
double Vault::ClaimTenRestLeft() const { return std::max(0.0, tenGemClaimTimer.SecondsSince(Now())); }
bool Vault::ClaimTenReady() const { return gemsInVault >= kClaimTen && !ClaimTenResting() && AdHub::Ready(); }

void Vault::RenewLabel() {
    const int32_t bonus = Bonus();
    if (bonus > 0) Set(vaultGems, Gems(gemsInVault) + " <size=24>(+" + Gems(bonus) + ")</size>");
    else Set(vaultGems, Gems(gemsInVault));
    Set(secondDisplay, Gems(gemsInVault));
}

void Vault::ShowCount() {
    Set(vaultGems, Gems(gemsInVault));
    Set(secondDisplay, Gems(gemsInVault));
}

void Vault::AddGemsToVault(int32_t count) {
    if (count <= 0) return;
    // Before Setup the saved count has not been read, and Load would overwrite anything added
    // here, so the gems are pooled and Setup adds them.
    if (!setup) {
        poolToAdd += count;
        return;
    }
    gemsInVault = int32_t(std::min<int64_t>(int64_t(gemsInVault) + count, INT32_MAX));
    RenewLabel();
}

void Vault::ClaimGems() {
    // Also the guard against a second tap: the first one empties the vault.
    if (!ClaimAllReady()) return;
    const int32_t payout = ClaimAllPayout();
    const int32_t claimed = gemsInVault;
    gemsInVault = 0;
    if (CoinBurster* burster = CoinBurster::Instance())
        burster->NewBurst(CurrencyType::Diamonds, IconPosition(), random().Range(7, 12), double(payout));
    else
        log().Warning("Vault: no coin burster, " + std::to_string(payout) + " gems not paid");
    RenewLabel();
    SetupButtons();
    if (AnalyticsManager* analytics = AnalyticsManager::Instance())
        analytics->TriggerEvent(AnalyticsEvent::OpenVault, {{"GemsClaimed", int64_t(claimed)}});
}

void Vault::ClaimTen() {
    if (!ClaimTenReady()) return;
    AdHub::Instance()->ShowAd([this](AdResult result) { HandleAdResult(result); });
}

void Vault::HandleAdResult(AdResult result) {
    if (result != AdResult::Success) return;
    // One advert pays once: a second Success arrives while the rest it started runs.
    if (ClaimTenResting()) return;
    // The vault can have shrunk while the advert ran: fewer than kClaimTen gems are paid as they
    // are, and with none left nothing is paid and no rest starts.
    const int32_t paid = std::min(gemsInVault, kClaimTen);
    if (paid <= 0) return;
    // Reported before the reward, as every advert placement does.
    if (AnalyticsManager* analytics = AnalyticsManager::Instance())
        analytics->TriggerEvent(AnalyticsEvent::WatchAd, {{"AdType", std::string(AdPlacement::kVaultClaim10)}});
    gemsInVault -= paid;
    ShowCount();
    if (CoinBurster* burster = CoinBurster::Instance())
        burster->NewBurst(CurrencyType::Diamonds, IconPosition(), random().Range(5, 8), double(paid));
    else
        log().Warning("Vault: no coin burster, " + std::to_string(paid) + " gems not paid");
    // Set before SetupButtons, which reads it to switch the claim button off. The fixed caption
    // below stands until the next tick of EverySecond.
    tenGemClaimTimer = Now().AddSeconds(kTenRestSeconds);
    Set(claimTenCount, "15:00");
    resettingTenTimer = true;
    SetupButtons();
}

void Vault::CheckTime() {
    const DateTime date = LocalToday();
    // Any other date counts as a new day, an earlier one too, as when the device's date is set
    // back.
    if (date == today) return;
    gemsEarnedToday = 0;
    today = date;
}

void Vault::SetupButtons() {
    CheckTime();
    // The rest itself, not whether one ever ran: a screen opened after the rest ended offers the
    // claim at once instead of a second later.
    if (claimTen) claimTen->interactable = ClaimTenReady();
    if (claimAll) claimAll->interactable = ClaimAllReady();
    if (needsFifty) needsFifty->SetActive(!ClaimAllReady());
}

Routine Vault::EverySecond() {
    for (;;) {
        co_await WaitSeconds{1};
        // The flag stays set after the rest ends, so from then on each tick rechecks the gem count
        // and the advert and keeps the button current.
        if (!resettingTenTimer) continue;
        const DateTime now = Now();
        if (now >= tenGemClaimTimer) {
            if (claimTen) claimTen->interactable = gemsInVault >= kClaimTen && AdHub::Ready();
            Set(claimTenCount, "");
        } else {
            Set(claimTenCount, FormatMMSS(tenGemClaimTimer.SecondsSince(now)));
        }
    }
}

// Drops the fraction: 899.6 seconds becomes 899, shown as 14:59. Minutes wrap at 60, so 3600
// seconds would read 00:00; Load holds a saved rest to 15 minutes.
std::string Vault::FormatMMSS(double seconds) {
    const long long total = std::isfinite(seconds) && seconds > 0 ? (long long)std::floor(seconds) : 0;
    char b[48];
    std::snprintf(b, sizeof b, "%02lld:%02lld", (total / 60) % 60, total % 60);
    return b;
}

void Vault::Setup(bool fresh) {
    if (setup) return;
    const DateTime previous = today;
    today = LocalToday();
    // previous is the date Load left in today; when it differs from the current date, the saved
    // count belongs to another day.
    if (fresh || today != previous) gemsEarnedToday = 0;
    RenewLabel();
    if (tenGemClaimTimer > Now()) {
        Set(claimTenCount, FormatMMSS(tenGemClaimTimer.SecondsSince(Now())));
        resettingTenTimer = true;
    } else {
        Set(claimTenCount, "");
        resettingTenTimer = false;
    }
    SetupButtons();
    StartRoutine(EverySecond());
    // Must come before the pool is emptied, or AddGemsToVault would put the gems straight back
    // into poolToAdd.
    setup = true;
    if (poolToAdd > 0) {
        const int32_t pooled = poolToAdd;
        poolToAdd = 0;
        AddGemsToVault(pooled);
    }
}

void Vault::OpenScreen() {
    SetupButtons();
    RenewLabel();
    if (screen) screen->Open();
}

void Vault::Save(SaveDictionary& saveData) {
    saveData.Add(kGemsTag, gemsInVault);
    saveData.Add(kTodayCountTag, gemsEarnedToday);
    saveData.Add(kTenTimerTag, SavedTime::Format(tenGemClaimTimer));
    saveData.Add(kTodayTag, SavedTime::Format(today));
}

void Vault::Load(SaveDataWrapper loadedData) {
    const DateTime now = Now();
    // The fallback of yesterday differs from the current date, so Setup then clears the day's
    // count. In the same way the fallback of an hour ago below means that no rest is running.
    today = SavedDateTag::Read(loadedData, kTodayTag, LocalToday().AddDays(-1), "yesterday").Date();
    gemsEarnedToday = loadedData.LoadData<int32_t>(kTodayCountTag, 0);
    if (gemsEarnedToday < 0) {
        loadedData.ReportDamage(kTodayCountTag, "the day's count " + std::to_string(gemsEarnedToday) + " is negative; read as 0");
        gemsEarnedToday = 0;
    }
    gemsInVault = loadedData.LoadData<int32_t>(kGemsTag, 0);
    if (gemsInVault < 0) {
        loadedData.ReportDamage(kGemsTag, "the vault's " + std::to_string(gemsInVault) + " gems are negative; read as 0");
        gemsInVault = 0;
    }
    tenGemClaimTimer = SavedDateTag::Read(loadedData, kTenTimerTag, now.AddSeconds(-3600), "an hour ago");
    // A rest never runs longer than one claim starts; a later end is damage (the trusted clock
    // never runs back past the save's time).
    if (tenGemClaimTimer.SecondsSince(now) > kTenRestSeconds) {
        loadedData.ReportDamage(kTenTimerTag, "the claim-ten rest ends more than 15 minutes from now; read as 15 minutes");
        tenGemClaimTimer = now.AddSeconds(kTenRestSeconds);
    }
    Setup(false);
}

void Vault::LoadDefault() {
    today = LocalToday().AddDays(-1);
    gemsInVault = 0;
    gemsEarnedToday = 0;
    tenGemClaimTimer = Now().AddSeconds(-3600);
    Setup(true);
}

}  // namespace drift
