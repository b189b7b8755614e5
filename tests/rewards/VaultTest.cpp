/*
 * Checks the gem vault from the first pooled gem to the claimed payout, driving it through a small
 * scene instead of mocks. VaultRig builds that scene with headless services, and its helpers step
 * game time and the trusted clock together, so rests, adverts and flying gems play out frame by
 * frame. The rig leaves the vault itself unloaded: a test calls LoadDefault or Load on it before
 * expecting gems to be held or paid. Claims are then made through the vault's own methods, and the
 * results are read from its fields, its labels, the ledger and the recorded analytics events.
 */
#include "rewards/Vault.h"

#include <gtest/gtest.h>

#include "AdvertRig.h"
#include "core/CurrencyController.h"
#include "core/SavedTime.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "rewards/CoinBurster.h"
#include "rewards/VIPManager.h"
#include "support/Bursts.h"

namespace drift {
namespace {

using Viewer = ScriptedAdNetwork::Viewer;

// Setting the flag by hand leaves the pool alone: the later 4 gems go straight into the vault and
// the 3 stay pooled. LoadDefault is what moves a pool across, as the ledger test below shows.
TEST(Vault, GemsBeforeSetUpWaitInThePool) {
    Scene scene;
    Vault* vault = scene.CreateObject("Vault")->AddComponent<Vault>();
    EXPECT_EQ(Vault::Instance(), vault);
    vault->AddGemsToVault(3);
    EXPECT_EQ(vault->gemsInVault, 0);
    EXPECT_EQ(vault->poolToAdd, 3);
    vault->setup = true;
    vault->AddGemsToVault(4);
    EXPECT_EQ(vault->gemsInVault, 4);
    EXPECT_EQ(vault->poolToAdd, 3);
}

// The vault with the ledger, the bursts, the VIP categories and the advert front (the scripted
// network, the recording analytics), its labels and buttons.
struct VaultRig {
    explicit VaultRig(std::vector<VIPCategoryTemplate> vip = {}) {
        scene.SetServices(Services::Headless());
        scene.Build([&] {
            GameObject* m = scene.CreateObject("Managers");
            ledger = m->AddComponent<CurrencyController>();
            m->AddComponent<AnalyticsManager>();
            test::WithShippedBursts(m->AddComponent<CoinBurster>());
            // The default empty list leaves the manager without categories, which is the case
            // where claim all pays the gems unmultiplied.
            m->AddComponent<VIPManager>()->categoryTemplates = std::move(vip);
            GenericAdManager* adapter = scene.CreateObject("GenericAdManager")->AddComponent<GenericAdManager>();
            scene.CreateObject("AdHub")->AddComponent<AdHub>()->mainNetworkAd = adapter;
            vault = scene.CreateObject("Vault")->AddComponent<Vault>();
            vault->vaultGems = scene.CreateObject("Gems")->AddComponent<Text>();
            vault->claimTenCount = scene.CreateObject("Countdown")->AddComponent<Text>();
            vault->claimAll = scene.CreateObject("ClaimAll")->AddComponent<Button>();
            vault->claimTen = scene.CreateObject("ClaimTen")->AddComponent<Button>();
            vault->needsFifty = scene.CreateObject("NeedsMore");
        });
        ledger->LoadDefault();
        // Read after the ledger has loaded its defaults, so that Gems() counts only what was
        // gained later and starts at 0.
        startGems = ledger->GetCurrency(CurrencyType::Diamonds);
        scene.Step(0, 0);
        for (int i = 0; i < 3; ++i) scene.Step(1.0f / 60);  // the analytics back end answers
    }
    ManualClock& trusted() { return *scene.services().manualTrustedClock(); }
    RecordingAnalytics& sent() { return *scene.services().recordingAnalytics(); }
    // Gems the player got since the rig was made (a new game starts with some).
    double Gems() const { return ledger->GetCurrency(CurrencyType::Diamonds) - startGems; }
    // Game time and the trusted clock move together, as in the programs.
    void Seconds(double s) {
        // Adding 0.5 rounds to the nearest frame: 0.1 s gives int(6.5) = 6 frames. Plain
        // truncation could drop a frame when the product falls just under a whole number.
        for (int i = 0; i < int(s * 60 + 0.5); ++i) {
            trusted().Advance(1.0 / 60);
            scene.Step(1.0f / 60);
        }
    }
    // Claimed gems fly to the gem counter; steps as Seconds does until they have landed. The game
    // seconds it took, or -1.
    double UntilBurstsLand() {
        CoinBurster* burster = scene.Instance<CoinBurster>();
        // At most 600 frames, ten seconds of game time. The check comes before the step, so with
        // nothing in flight the answer is 0 and no time passes.
        for (int i = 0; i < 600; ++i) {
            if (burster->InFlight().empty()) return i / 60.0;
            Seconds(1.0 / 60);
        }
        return -1;
    }
    bool UntilAdvertReady() {
        for (int i = 0; i < 600 && !AdHub::Ready(); ++i) Seconds(1.0 / 60);
        // Asked again after the loop, because the last permitted step may be the one that makes
        // the advert ready.
        return AdHub::Ready();
    }
    int Events(const std::string& name) {
        int n = 0;
        for (const auto& e : scene.services().recordingAnalytics()->events) n += e.name == name;
        return n;
    }

    // The pointers below refer to components created in this scene, so use them only while the rig
    // lives.
    Scene scene;
    CurrencyController* ledger = nullptr;
    Vault* vault = nullptr;
    double startGems = 0;
};

VIPCategoryTemplate Diamonds(double value) {
    VIPCategoryTemplate t;
    t.category = VIPCategory::Diamonds;
    // The expected payouts come from the first value, the one in force before any level is bought:
    // 41 gems at 1.5 pay 62, where the second value, 2.5, would pay over 100.
    t.values = {value, value + 1};
    return t;
}

TEST(Vault, DebrisGemsReachTheVaultThroughTheLedgerOnceItIsSetUp) {
    VaultRig rig;
    rig.ledger->AddCurrency(7.9, CurrencyType::Vault, false);  // cut to 7 whole gems
    EXPECT_EQ(rig.vault->poolToAdd, 7);
    // Loading marks the vault as set up and empties the pool into it, so the next 5 gems skip the
    // pool and make 7 + 5 = 12.
    rig.vault->LoadDefault();
    EXPECT_EQ(rig.vault->gemsInVault, 7);
    EXPECT_EQ(rig.vault->poolToAdd, 0);
    rig.ledger->AddCurrency(5, CurrencyType::Vault, false);
    EXPECT_EQ(rig.vault->gemsInVault, 12);
    EXPECT_EQ(rig.Gems(), 0);  // nothing reaches the player until it is claimed
}

// Claim all: the gems times the VIP multiplier, halves to even; a scene without the category pays
// the gems as they are.
struct ClaimAllCase {
    // Becomes the suffix of the test's name, so it must be unique in the list and hold only
    // letters and digits.
    const char* what;
    std::vector<VIPCategoryTemplate> vip;
    int32_t gems;
    // The whole payout, bonus included, not the bonus alone.
    double paid;
    const char* label;
};

class VaultClaimAll : public ::testing::TestWithParam<ClaimAllCase> {};

TEST_P(VaultClaimAll, PaysTheMultipliedGemsOnceAndReportsTheClaimedCount) {
    const ClaimAllCase& c = GetParam();
    VaultRig rig(c.vip);
    rig.vault->LoadDefault();
    rig.vault->AddGemsToVault(c.gems);
    EXPECT_EQ(rig.vault->vaultGems->text, c.label);
    rig.vault->SetupButtons();
    EXPECT_TRUE(rig.vault->claimAll->interactable);
    rig.vault->ClaimGems();
    rig.vault->ClaimGems();  // a second tap finds the vault empty
    ASSERT_GE(rig.UntilBurstsLand(), 0);
    EXPECT_EQ(rig.Gems(), c.paid);
    EXPECT_EQ(rig.vault->gemsInVault, 0);
    EXPECT_EQ(rig.vault->vaultGems->text, "0");
    EXPECT_FALSE(rig.vault->claimAll->interactable);
    // Must stop the test on failure: the next line reads the last event, which needs a list that
    // is not empty. The event carries the gems taken from the vault, 41, and not the 62 paid.
    ASSERT_EQ(rig.Events("OpenVault"), 1);
    EXPECT_EQ(rig.sent().events.back().parameters,
              (std::vector<AnalyticsParameter>{{"GemsClaimed", int64_t(c.gems)}}));
}

// Payout and label are rounded separately. 41 x 1.5 = 61.5 pays 62, while the extra 20.5 is shown
// as +20; 45 x 1.5 = 67.5 pays 68, with 22.5 shown as +22. A multiplier of 1 shows no bonus, and a
// table value of 0 pays the plain gems instead of nothing.
INSTANTIATE_TEST_SUITE_P(
    Multipliers, VaultClaimAll,
    ::testing::Values(ClaimAllCase{"OneAndAHalf", {Diamonds(1.5)}, 41, 62, "41 <size=24>(+20)</size>"},
                      ClaimAllCase{"HalfRoundsDownToEven", {Diamonds(1.5)}, 45, 68, "45 <size=24>(+22)</size>"},
                      ClaimAllCase{"One", {Diamonds(1)}, 41, 41, "41"},
                      ClaimAllCase{"NoCategory", {}, 41, 41, "41"},
                      ClaimAllCase{"TableOfZero", {Diamonds(0)}, 30, 30, "30"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(Vault, ClaimAllOpensAtThirtyGems) {
    VaultRig rig;
    rig.vault->LoadDefault();
    rig.vault->AddGemsToVault(29);
    rig.vault->SetupButtons();
    EXPECT_FALSE(rig.vault->claimAll->interactable);
    EXPECT_TRUE(rig.vault->needsFifty->activeSelf());
    // Called past the disabled button, to show that ClaimGems checks the limit itself: 29 gems
    // stay where they are.
    rig.vault->ClaimGems();
    EXPECT_EQ(rig.vault->gemsInVault, 29);
    EXPECT_EQ(rig.Gems(), 0);
    rig.vault->AddGemsToVault(1);
    rig.vault->SetupButtons();
    EXPECT_TRUE(rig.vault->claimAll->interactable);
    EXPECT_FALSE(rig.vault->needsFifty->activeSelf());
}

TEST(Vault, ClaimTenPaysTenThenRestsFifteenMinutesOnTheTrustedClock) {
    VaultRig rig;
    rig.vault->LoadDefault();
    rig.vault->AddGemsToVault(32);
    // Claim ten is paid for with an advert, so even with 32 gems the button needs one ready before
    // it can be pressed.
    ASSERT_TRUE(rig.UntilAdvertReady());
    rig.vault->SetupButtons();
    EXPECT_TRUE(rig.vault->claimTen->interactable);
    rig.vault->ClaimTen();
    rig.scene.services().scriptedAdverts()->Play(Viewer::WatchToEnd);
    // The payout follows the advert's result, not the tap, so a few frames must run before the
    // vault shows 32 - 10 = 22.
    rig.Seconds(0.1);
    EXPECT_EQ(rig.vault->gemsInVault, 22);
    EXPECT_EQ(rig.Events("WatchAd"), 1);
    EXPECT_EQ(rig.vault->claimTenCount->text, "15:00");
    EXPECT_FALSE(rig.vault->claimTen->interactable);
    rig.Seconds(1);
    EXPECT_EQ(rig.vault->claimTenCount->text, "14:59");
    // A claim while resting is not even offered, and a stray success pays nothing.
    rig.vault->ClaimTen();
    rig.vault->HandleAdResult(AdResult::Success);
    EXPECT_EQ(rig.vault->gemsInVault, 22);
    // The ten gems land on the counter, once.
    const double landing = rig.UntilBurstsLand();
    ASSERT_GE(landing, 0);
    EXPECT_EQ(rig.Gems(), 10);
    // The boundary: one second before the end it still rests, at the end it is offered again.
    rig.Seconds(15 * 60 - 1.1 - 1 - landing);
    // The 0.1 s, the 1 s and the landing time were already spent, so the wait above stops with
    // about one second of the 900 left.
    EXPECT_TRUE(rig.vault->ClaimTenResting());
    EXPECT_FALSE(rig.vault->claimTen->interactable);
    rig.Seconds(3);  // the end, and the once-a-second routine's next turn
    EXPECT_FALSE(rig.vault->ClaimTenResting());
    EXPECT_TRUE(rig.vault->claimTen->interactable);
    EXPECT_EQ(rig.vault->claimTenCount->text, "");
}

TEST(Vault, TheRestSurvivesARestart) {
    VaultRig rig;
    rig.vault->LoadDefault();
    rig.vault->AddGemsToVault(12);
    // The result is handed over directly, with no advert played: 12 gems become 2 and the rest
    // begins.
    rig.vault->HandleAdResult(AdResult::Success);
    SaveDictionary saved;
    rig.vault->Save(saved);
    SaveData data;
    for (const auto& [tag, value] : saved.Entries()) data.Set(tag, value);

    VaultRig next;
    // The second game starts 600 s after the first one's clock, leaving 900 - 600 = 300 s, shown
    // as 05:00. Set the clock before Load, since the label is read straight afterwards with no
    // frame in between.
    next.trusted().Set(rig.trusted().Now().AddSeconds(600));
    next.vault->Load(SaveDataWrapper(data));
    EXPECT_EQ(next.vault->gemsInVault, 2);
    EXPECT_TRUE(next.vault->resettingTenTimer);
    EXPECT_EQ(next.vault->claimTenCount->text, "05:00");
    EXPECT_TRUE(next.vault->ClaimTenResting());
}

// An advert that fails to load, is closed early or reports a failure pays nothing and starts no rest.
TEST(Vault, AnAdvertNotWatchedToItsEndGrantsNothing) {
    VaultRig rig;
    rig.vault->LoadDefault();
    rig.vault->AddGemsToVault(12);
    rig.vault->ClaimTen();  // no advert ready yet: nothing is asked for
    EXPECT_EQ(rig.scene.services().scriptedAdverts()->counts().shows, 0);
    ASSERT_TRUE(rig.UntilAdvertReady());
    rig.vault->ClaimTen();
    rig.scene.services().scriptedAdverts()->Play(Viewer::CloseEarly);
    rig.Seconds(0.2);
    rig.vault->HandleAdResult(AdResult::Fail);
    rig.vault->HandleAdResult(AdResult::Skip);
    EXPECT_EQ(rig.vault->gemsInVault, 12);
    EXPECT_EQ(rig.Gems(), 0);
    EXPECT_FALSE(rig.vault->ClaimTenResting());
    // The event is tied to a granted reward, so showing an advert that is closed early does not
    // count.
    EXPECT_EQ(rig.Events("WatchAd"), 0);
}

TEST(Vault, ClaimTenBelowTenGemsIsNotOfferedAndPaysOnlyWhatIsThere) {
    VaultRig rig;
    rig.vault->LoadDefault();
    rig.vault->AddGemsToVault(9);
    ASSERT_TRUE(rig.UntilAdvertReady());
    rig.vault->SetupButtons();
    EXPECT_FALSE(rig.vault->claimTen->interactable);
    rig.vault->ClaimTen();
    // An advert is ready here, unlike at the start of the previous test, so it is the gem count
    // that holds the claim back.
    EXPECT_EQ(rig.scene.services().scriptedAdverts()->counts().shows, 0);
    rig.vault->HandleAdResult(AdResult::Success);  // a result that arrives anyway
    // The payout is capped by what the vault holds: 9 gems are paid, and the count does not drop
    // to -1.
    EXPECT_EQ(rig.vault->gemsInVault, 0);
    ASSERT_GE(rig.UntilBurstsLand(), 0);
    EXPECT_EQ(rig.Gems(), 9);
}

TEST(Vault, BadSavedValuesAreReportedWithSafeValuesAndTheRestKept) {
    VaultRig rig;
    const DateTime now = rig.trusted().Now();
    SaveData data;
    data.Set(Vault::kGemsTag, std::string("lots"));
    data.Set(Vault::kTodayCountTag, 4);
    data.Set(Vault::kTenTimerTag, SavedTime::Format(now.AddSeconds(300)));
    // The saved date has to be today's, or the counter of 4 would start again at 0 and the check
    // below could not tell that it was kept.
    data.Set(Vault::kTodayTag, SavedTime::Format(rig.scene.services().localClock->Today()));
    SaveDamageReport damage;
    rig.vault->Load(SaveDataWrapper(data, &damage));
    ASSERT_EQ(damage.Size(), 1u);
    EXPECT_EQ(damage.Entries()[0].tag, "gemsInVault");
    EXPECT_EQ(rig.vault->gemsInVault, 0);
    EXPECT_EQ(rig.vault->gemsEarnedToday, 4);
    EXPECT_TRUE(rig.vault->ClaimTenResting());

    struct Case {
        const char* tag;
        SaveValue value;
    };
    // In order: a negative count, a time that cannot be parsed, a rest ending 30 days ahead when a
    // full one lasts 15 minutes, a date that does not exist (30 February), and a fractional count.
    const Case cases[] = {{Vault::kGemsTag, -5},
                          {Vault::kTenTimerTag, std::string("soon")},
                          {Vault::kTenTimerTag, SavedTime::Format(now.AddDays(30))},
                          {Vault::kTodayTag, std::string("2026:2:30:0:0:0")},
                          {Vault::kTodayCountTag, 1.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        VaultRig fresh;
        SaveData d;
        d.Set(Vault::kGemsTag, 20);
        // Set after the valid 20, so that in the gem case the bad value replaces it; in the other
        // cases the 20 must survive the load.
        d.Set(c.tag, c.value);
        SaveDamageReport report;
        fresh.vault->Load(SaveDataWrapper(d, &report));
        EXPECT_EQ(report.Size(), 1u);
        EXPECT_GE(fresh.vault->gemsInVault, 0);
        // Compared as text, since comparing two char pointers would compare addresses.
        if (std::string(c.tag) != Vault::kGemsTag) {
            EXPECT_EQ(fresh.vault->gemsInVault, 20);
        }
        // Matters most for the date 30 days ahead: whatever was saved, the player never waits
        // longer than one full rest.
        EXPECT_LE(fresh.vault->ClaimTenRestLeft(), Vault::kTenRestSeconds);
    }
}

TEST(Vault, TheDailyCounterStartsAgainOnANewLocalDate) {
    VaultRig rig;
    SaveData data;
    data.Set(Vault::kTodayCountTag, 6);
    data.Set(Vault::kTodayTag, SavedTime::Format(rig.scene.services().localClock->Today()));
    rig.vault->Load(SaveDataWrapper(data));
    EXPECT_EQ(rig.vault->gemsEarnedToday, 6);
    // 86400 s is one day, so the local date changes whatever the hour was. CheckTime is called
    // directly, so no frame has to run.
    rig.scene.services().manualLocalClock()->Advance(86400);
    rig.vault->CheckTime();
    EXPECT_EQ(rig.vault->gemsEarnedToday, 0);
}

TEST(Vault, FormatMMSSShowsMinutesAndSeconds) {
    EXPECT_EQ(Vault::FormatMMSS(14 * 60 + 5), "14:05");
    EXPECT_EQ(Vault::FormatMMSS(900), "15:00");
    EXPECT_EQ(Vault::FormatMMSS(0.4), "00:00");
    // Halves go to the even neighbour, so 2.5 falls to 2 while 3.5 rises to 4. The 61.5 is the
    // 41-gem payout at 1.5 from the claim-all cases.
    EXPECT_EQ(Vault::RoundHalfEven(2.5), 2);
    EXPECT_EQ(Vault::RoundHalfEven(3.5), 4);
    EXPECT_EQ(Vault::RoundHalfEven(61.5), 62);
}

}  // namespace
}  // namespace drift
