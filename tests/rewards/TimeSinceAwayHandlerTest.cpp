/*
 * Plays out a player's return after time away: how much gold TimeSinceAwayHandler offers, how an
 * advert doubles it, and how an uncollected offer survives a restart. Tests build an OfflineRig,
 * write a save with SavedAgo or copy an earlier run's with After, and step the scene so that the
 * save loads and, after a delay, the dialog may open. Collect pays the offer into the ledger,
 * while DoubleUp brings up an advert from the scripted network. The save has to be in place before
 * the first Run, since loading happens at start.
 */
#include "rewards/TimeSinceAwayHandler.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>

#include "core/CurrencyController.h"
#include "core/FieldIncomeStatics.h"
#include "core/IScreen.h"
#include "core/SaveManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/services/Services.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "records/StatTracker.h"
#include "rewards/AdHub.h"
#include "rewards/AnalyticsManager.h"
#include "rewards/CoinBurster.h"
#include "rewards/GenericAdManager.h"
#include "rewards/VIPManager.h"
#include "support/Bursts.h"

namespace drift {
namespace {

// Serves as the dialog's window. The counter tells a dialog left up from one opened again, which
// the flag alone cannot.
class FakeScreen : public IScreen {
public:
    void Open() override {
        open = true;
        ++opens;
    }
    void Close() override { open = false; }
    bool IsOpen() const override { return open; }
    bool open = false;
    int opens = 0;
};

// The main scene's pieces the offline earnings meet, over the headless services: the save frame
// first (its start loads), the ledger, statistics, the advert front, a VIP offline table of 50 % at
// level 0 and 100 % at level 1, the coin burster and the handler. The field earns `gps` gold a second.
struct OfflineRig {
    // The handler keeps a pointer to the rig's own screen and the income callback captures the
    // rig, so a rig has to stay where it was built.
    OfflineRig() {
        scene.Build([&] {
            saves = scene.CreateObject("SaveManager")->AddComponent<SaveManager>();
            GameObject* m = scene.CreateObject("Managers");
            ledger = m->AddComponent<CurrencyController>();
            stats = m->AddComponent<StatTracker>();
            stats->ids = {"adsWatched", "vipPoints"};
            m->AddComponent<AnalyticsManager>();
            vip = scene.CreateObject("VIP")->AddComponent<VIPManager>();
            vip->categoryTemplates = {VIPCategoryTemplate{.category = VIPCategory::OfflineEarnings, .costs = {20},
                                                          .values = {50, 100}, .name = "OFFLINE", .format = {},
                                                          .nextLevelFormat = {}}};
            test::WithShippedBursts(scene.CreateObject("CoinBurster")->AddComponent<CoinBurster>());
            GenericAdManager* adapter = scene.CreateObject("GenericAdManager")->AddComponent<GenericAdManager>();
            scene.CreateObject("AdHub")->AddComponent<AdHub>()->mainNetworkAd = adapter;
            GameObject* dialog = scene.CreateObject("Dialog");
            handler = dialog->AddComponent<TimeSinceAwayHandler>();
            handler->screen = &screen;
            handler->earnedText = scene.CreateObject("Earned", dialog)->AddComponent<Text>();
            handler->displayText = scene.CreateObject("Message", dialog)->AddComponent<Text>();
            handler->watchAdText = scene.CreateObject("WatchAd", dialog)->AddComponent<Text>();
            handler->doubleButton = scene.CreateObject("Double", dialog)->AddComponent<Button>();
            handler->adReadyText = "online";
            handler->adUnavailableText = "offline";
            handler->adWatchedText = "doubled";
        });
        // Reads gps at each call, so a test may still set the rate after construction, as long as
        // the earnings have not yet been worked out.
        scene.Statics<FieldIncomeStatics>().totalGoldPerSecond = [this] { return gps; };
    }
    ManualClock& clock() { return *scene.services().manualTrustedClock(); }
    std::map<std::string, SaveData>& files() { return scene.services().memoryStore()->Files(); }
    // A save written `secondsAgo` before now (a negative value: a clock set back since).
    void SavedAgo(double secondsAgo, SaveData data = {}) {
        // Subtracting the age puts the stamp in the past; -3600 puts it an hour ahead of the
        // clock, which makes the time away negative.
        data.Set("timeLeft", SaveManager::SaveDateTime(clock().Now().AddSeconds(-secondsAgo)));
        data.Set("timeZone", std::string("UTC"));
        files()["Drift1/saveData.txt"] = data;
    }
    // A restart: the files of the run before, its clock moved on by seconds.
    void After(OfflineRig& before, double seconds) {
        // Copies what the earlier run's store holds now, so that run has to call Save first for
        // its latest state to be carried over.
        files() = before.files();
        clock().Set(before.clock().Now().AddSeconds(seconds));
    }
    void Run(double seconds) {
        // Fixed steps of a sixtieth of a second, with 0.5 added so that the cast rounds to the
        // nearest count: 4.9 s gives 294 steps and 0.2 s gives 12.
        for (int i = 0, n = int(seconds * 60 + 0.5); i < n; ++i) scene.Step(1.0f / 60);
    }
    double Gold() const { return ledger->GetCurrency(CurrencyType::Gold); }

    Scene scene;
    FakeScreen screen;
    double gps = 2;
    SaveManager* saves = nullptr;
    CurrencyController* ledger = nullptr;
    StatTracker* stats = nullptr;
    VIPManager* vip = nullptr;
    TimeSinceAwayHandler* handler = nullptr;
};

TEST(OfflineEarningsAmount, GoldPerSecondTimesTheTimeAwayTimesTheVIPShareAfterTwoMinutes) {
    struct Case {
        const char* name;
        double away, gps;
        double offered;  // 0: no dialog
    };
    // The offer is time x rate x 50 %, the share at VIP level 0: 121 x 2 x 0.5 = 121 and 10800 x
    // 2.5 x 0.5 = 13500. Exactly 120 s still earns nothing, so the limit itself is excluded.
    const Case cases[] = {
        {"90 s", 90, 2, 0},
        {"exactly 120 s", 120, 2, 0},
        {"121 s", 121, 2, 121},
        {"1000 s", 1000, 2, 1000},
        {"3 hours", 10800, 2.5, 13500},
        {"no income", 1000, 0, 0},
        {"clock set back an hour", -3600, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OfflineRig rig;
        rig.gps = c.gps;
        rig.SavedAgo(c.away);
        rig.Run(4.9);
        EXPECT_FALSE(rig.handler->DialogOpen());  // the dialog waits five seconds
        rig.Run(0.2);
        EXPECT_EQ(rig.handler->DialogOpen(), c.offered > 0);
        EXPECT_EQ(rig.screen.open, c.offered > 0);
        EXPECT_DOUBLE_EQ(rig.handler->amount(), c.offered);
        const double before = rig.Gold();
        rig.handler->Collect();
        rig.handler->Collect();  // a second tap pays nothing
        EXPECT_DOUBLE_EQ(rig.Gold() - before, c.offered);
        EXPECT_FALSE(rig.screen.open);
        EXPECT_GE(rig.Gold(), 0);
    }
}

TEST(OfflineEarningsAmount, TheVIPLevelSetsTheShareWhenTheDialogOpens) {
    OfflineRig rig;
    // Level 1 comes from the save, so the share has to be read after loading: 1000 x 2 x 100 % =
    // 2000, twice what level 0 gives.
    rig.SavedAgo(1000, [] {
        SaveData d;
        d.Set("vip0", 1);
        return d;
    }());
    rig.Run(5.1);
    EXPECT_DOUBLE_EQ(rig.handler->amount(), 2000);  // 100 %
    EXPECT_EQ(rig.handler->earnedText->text, "2k");
}

TEST(OfflineEarningsAmount, ALaterReturnReplacesTheOfferOnlyWhenItEarnedMore) {
    OfflineRig rig;
    rig.SavedAgo(1000);
    rig.Run(5.1);
    ASSERT_DOUBLE_EQ(rig.handler->amount(), 1000);
    // Once the dialog is up, the argument is compared with the current offer and taken unscaled:
    // 800 loses to 1000, and 3000 becomes 3000 rather than 1500.
    rig.handler->OpenMenu(800);  // less: unchanged
    EXPECT_DOUBLE_EQ(rig.handler->amount(), 1000);
    rig.handler->OpenMenu(3000);  // more: its raw amount, with the dialog already up
    EXPECT_DOUBLE_EQ(rig.handler->amount(), 3000);
    EXPECT_EQ(rig.handler->earnedText->text, "3k");
    rig.handler->CalculateEarnings(-600);  // a clock set back: never a negative payout
    rig.handler->CalculateEarnings(std::numeric_limits<double>::quiet_NaN());
    EXPECT_DOUBLE_EQ(rig.handler->amount(), 3000);
    // The larger amount changed the text in place; the window was not opened a second time.
    EXPECT_EQ(rig.screen.opens, 1);
}

TEST(OfflineEarningsAmount, NoDialogBeforeTheTutorialIsOverAndTheKeptOfferWaitsForIt) {
    OfflineRig rig;
    bool tutorialOver = false;
    rig.handler->tutorialCompleted = [&] { return tutorialOver; };
    SaveData kept;
    // A kept offer already has the VIP share applied, so it is added later at its full 700.
    kept.Set("offlinePending", 700.0);
    rig.SavedAgo(1000, kept);
    rig.Run(5.1);
    EXPECT_FALSE(rig.handler->DialogOpen());
    EXPECT_EQ(rig.screen.opens, 0);
    EXPECT_DOUBLE_EQ(rig.handler->PendingAmount(), 700);  // still kept for later
    tutorialOver = true;
    // With the tutorial over, only the new part is scaled: 400 x 50 % = 200 joins the kept 700.
    rig.handler->OpenMenu(400);
    rig.Run(5.1);
    EXPECT_DOUBLE_EQ(rig.handler->amount(), 700 + 200);
}

// Steps until the advert front has an advert (it loads 3 s after start).
void UntilAdvertReady(OfflineRig& rig) {
    // Gives up after 600 steps, ten seconds, well past the three-second load. A failed ASSERT
    // leaves only this helper, not the test that called it.
    for (int i = 0; i < 600 && !AdHub::Ready(); ++i) rig.Run(1.0 / 60);
    ASSERT_TRUE(AdHub::Ready());
}

TEST(OfflineEarningsDouble, AnAdvertWatchedToItsEndDoublesThePayoutAndGivesVIPPoints) {
    OfflineRig rig;
    rig.SavedAgo(1000);
    rig.Run(5.1);
    UntilAdvertReady(rig);
    ASSERT_TRUE(rig.handler->DialogOpen());
    EXPECT_EQ(rig.handler->watchAdText->text, "WATCH AD TO");
    // DoubleUp only puts the advert on screen; the doubling follows from the result that Play
    // produces, and the short run gives it time to arrive.
    rig.handler->DoubleUp();
    ASSERT_TRUE(rig.scene.services().scriptedAdverts()->Play(ScriptedAdNetwork::Viewer::WatchToEnd));
    rig.Run(0.2);
    EXPECT_DOUBLE_EQ(rig.handler->amount(), 2000);
    EXPECT_TRUE(rig.handler->adWatched());
    EXPECT_EQ(rig.handler->displayText->text, "doubled");
    EXPECT_FALSE(rig.handler->doubleButton->gameObject().activeSelf());
    EXPECT_EQ(rig.vip->GetVIPPoints(), 20);
    EXPECT_EQ(rig.stats->GetStat("vipPoints"), 20);
    rig.handler->DoubleUp();  // nothing left to double
    EXPECT_FALSE(rig.scene.services().scriptedAdverts()->AdvertOnScreen());
    // The balance is read before Collect and compared only once the coins have landed, because a
    // doubled payout travels to the counter as a burst.
    const double before = rig.Gold();
    rig.handler->Collect();
    ASSERT_GE(test::UntilBurstsLand(rig.scene), 0) << "a doubled payout flies to the gold counter";
    EXPECT_DOUBLE_EQ(rig.Gold() - before, 2000);
}

TEST(OfflineEarningsDouble, AnAdvertClosedEarlyOrFailedPaysNoDoubleAndTheButtonStays) {
    OfflineRig rig;
    rig.SavedAgo(1000);
    rig.Run(5.1);
    UntilAdvertReady(rig);
    rig.handler->DoubleUp();
    ASSERT_TRUE(rig.scene.services().scriptedAdverts()->Play(ScriptedAdNetwork::Viewer::CloseEarly));
    rig.Run(0.2);
    // Fail and Skip are also sent straight to the handler, besides the early close played above.
    // Neither may change the amount or use up the button.
    rig.handler->DoubleEarnings(AdResult::Fail);
    rig.handler->DoubleEarnings(AdResult::Skip);
    EXPECT_DOUBLE_EQ(rig.handler->amount(), 1000);
    EXPECT_FALSE(rig.handler->adWatched());
    EXPECT_TRUE(rig.handler->doubleButton->gameObject().activeSelf());
    EXPECT_EQ(rig.vip->GetVIPPoints(), 0);
    const double before = rig.Gold();
    rig.handler->Collect();
    EXPECT_DOUBLE_EQ(rig.Gold() - before, 1000);
    // A success after the offer was collected doubles nothing.
    rig.handler->DoubleEarnings(AdResult::Success);
    EXPECT_DOUBLE_EQ(rig.Gold() - before, 1000);
}

TEST(OfflineEarningsDouble, OfflineWithoutAnAdvertTheDoubleButtonIsHidden) {
    OfflineRig rig;
    rig.scene.services().fixedReachability()->value = NetworkReachability::NotReachable;
    rig.handler->openDelay = 1;  // before the first advert has loaded
    rig.SavedAgo(1000);
    rig.Run(1.1);
    ASSERT_FALSE(AdHub::Ready());
    EXPECT_EQ(rig.handler->displayText->text, "offline");
    EXPECT_FALSE(rig.handler->doubleButton->gameObject().activeSelf());
}

TEST(OfflineEarningsDouble, OnlineWhileTheAdvertLoadsTheButtonSaysLoadingUntilItIsReady) {
    OfflineRig rig;
    rig.handler->openDelay = 1;  // opens before the first advert has loaded
    rig.SavedAgo(1000);
    rig.Run(1.1);
    ASSERT_TRUE(rig.handler->DialogOpen());
    ASSERT_FALSE(AdHub::Ready());
    EXPECT_EQ(rig.handler->displayText->text, "online");
    EXPECT_EQ(rig.handler->watchAdText->text, "LOADING");
    EXPECT_TRUE(rig.handler->doubleButton->gameObject().activeSelf());
    EXPECT_FALSE(rig.handler->doubleButton->interactable);
    // 1.1 + 3.1 = 4.2 s, past the load; the open dialog has to refresh its button without being
    // opened again.
    rig.Run(3.1);
    EXPECT_EQ(rig.handler->watchAdText->text, "WATCH AD TO");
    EXPECT_TRUE(rig.handler->doubleButton->interactable);
}

// ---- The offer kept across a restart -------------------------------------------------------------

TEST(OfflineEarningsKept, AnOfferNotCollectedIsAddedToTheNextReturnAndPaidOnce) {
    OfflineRig first;
    first.SavedAgo(1000);
    first.Run(5.1);
    ASSERT_DOUBLE_EQ(first.handler->amount(), 1000);
    ASSERT_TRUE(first.saves->Save());  // the app closes with the dialog up
    EXPECT_EQ(first.files()["Drift1/saveData.txt"].GetDouble("offlinePending"), 1000);

    OfflineRig second;
    second.After(first, 600);
    second.Run(5.1);
    // The kept 1000 is added as it stands, and the 600 new seconds earn 600 x 2 x 50 % = 600.
    EXPECT_DOUBLE_EQ(second.handler->amount(), 1000 + 600);
    const double before = second.Gold();
    second.handler->Collect();
    EXPECT_DOUBLE_EQ(second.Gold() - before, 1600);
    ASSERT_TRUE(second.saves->Save());

    OfflineRig third;  // collected: nothing is offered again
    // Sixty seconds is below the two-minute limit, so only an offer left in the save could open
    // the dialog here.
    third.After(second, 60);
    third.Run(5.1);
    EXPECT_FALSE(third.handler->DialogOpen());
    EXPECT_EQ(third.screen.opens, 0);
}

TEST(OfflineEarningsKept, AKeptOfferShowsAfterAShortAbsenceAndWhileItWaits) {
    OfflineRig first;
    first.SavedAgo(1000);
    first.Run(2);  // closed while the dialog still waits: the scaled amount is kept
    ASSERT_TRUE(first.saves->Save());
    EXPECT_EQ(first.files()["Drift1/saveData.txt"].GetDouble("offlinePending"), 1000);

    OfflineRig second;
    second.After(first, 90);  // too short to earn, not too short to be offered what was kept
    second.Run(5.1);
    EXPECT_TRUE(second.handler->DialogOpen());
    EXPECT_DOUBLE_EQ(second.handler->amount(), 1000);
}

TEST(OfflineEarningsKept, APartDoubledBeforeTheRestartIsNeverDoubledAgain) {
    OfflineRig first;
    first.SavedAgo(1000);
    first.Run(5.1);
    UntilAdvertReady(first);
    first.handler->DoubleUp();
    first.scene.services().scriptedAdverts()->Play(ScriptedAdNetwork::Viewer::WatchToEnd);
    first.Run(0.2);
    ASSERT_DOUBLE_EQ(first.handler->amount(), 2000);
    ASSERT_TRUE(first.saves->Save());

    OfflineRig second;
    second.After(first, 600);
    second.Run(5.1);
    EXPECT_DOUBLE_EQ(second.handler->amount(), 2600);
    EXPECT_TRUE(second.handler->doubleButton->gameObject().activeSelf());  // the new 600 can be doubled
    UntilAdvertReady(second);
    second.handler->DoubleUp();
    second.scene.services().scriptedAdverts()->Play(ScriptedAdNetwork::Viewer::WatchToEnd);
    second.Run(0.2);
    // Of the 2600, the 2000 already doubled is left alone and only the new 600 becomes 1200,
    // giving 3200 and not 5200. The save therefore has to carry the doubled part beside the whole.
    EXPECT_DOUBLE_EQ(second.handler->amount(), 2000 + 1200);
}

TEST(OfflineEarningsKept, ABadKeptValueLoadsAsNothingWithALineAndTheRestLoads) {
    struct Case {
        const char* name;
        SaveValue pending, doubled;
        double offered;
        const char* logged;
    };
    // A whole that is negative, NaN or text is read as 0, so nothing is offered. A doubled part of
    // 900 within a whole of 300 is impossible, and there the 300 is still offered. Each row names
    // the key the log has to mention.
    const Case cases[] = {
        {"negative", -50.0, 0.0, 0, "\"offlinePending\""},
        {"NaN", std::numeric_limits<double>::quiet_NaN(), 0.0, 0, "\"offlinePending\""},
        {"text", std::string("plenty"), 0.0, 0, "\"offlinePending\""},
        {"doubled part past the whole", 300.0, 900.0, 300, "\"offlinePendingDoubled\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OfflineRig rig;
        SaveData d;
        d.Set("offlinePending", c.pending);
        d.Set("offlinePendingDoubled", c.doubled);
        d.Set("vipPoints", 40.0);
        // Sixty seconds away earns nothing, so the offer can come from the kept value alone.
        rig.SavedAgo(60, d);
        rig.Run(5.1);
        EXPECT_EQ(rig.handler->DialogOpen(), c.offered > 0);
        EXPECT_DOUBLE_EQ(rig.handler->amount(), c.offered);
        EXPECT_EQ(rig.vip->GetVIPPoints(), 40);
        bool found = false;
        // Both parts must stand in the same line, so a damage report about another key does not
        // count.
        for (const std::string& line : rig.scene.log().Texts())
            found |= line.find("Damaged save") != std::string::npos && line.find(c.logged) != std::string::npos;
        EXPECT_TRUE(found);
    }
}

}  // namespace
}  // namespace drift
