/*
 * Follows the double-income bonus through a whole game scene: on offer, started by a watched
 * advert, running, and on offer again, also across a quit and a reload. The load tests share one
 * helper that plays a game, quits and returns its save; they start a second rig from that save at
 * a chosen clock time, some after spoiling the saved end. The advert tests use a fresh rig and
 * keep an order: wait until an advert is ready, ask for it, play the viewer's part, then run the
 * scene briefly so that the result arrives.
 */
#include "boosts/BonusManager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "boosts/BoostClock.h"
#include "boosts/BoostRig.h"
#include "core/CurrencyController.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "ui/UIScreen.h"

namespace drift {
namespace {

using test::BoostRig;
using Viewer = ScriptedAdNetwork::Viewer;

const DateTime kStart = DateTime::FromParts(2026, 1, 1, 12, 0, 0);

// The path has to name an existing object that carries a Text.
std::string Label(BoostRig& rig, const std::string& path) {
    return rig.scene.Find(path)->GetComponent<Text>()->text;
}

// A game that quit with a bonus of five minutes two minutes in: three minutes left at kStart + 120 s.
SaveData SavedWithThreeMinutesLeft(bool trusted) {
    BoostRig rig(nullptr, kStart, trusted);
    Scene::ActiveScope active(rig.scene);
    // An unusual amount that later tests look for to tell that the rest of the save was loaded.
    CurrencyController::Instance()->EnsureGold(4321);
    // The length is set before the bonus starts running: 5 minutes are 300 s, and the 120 s played
    // below leave 180.
    rig.bonus().minutesToRun = 5;
    rig.bonus().SetState(BoostState::Running);
    rig.Run(120, 0.1f);
    EXPECT_NEAR(rig.bonus().SecondsLeft(), 180, 0.2);
    return rig.QuitAndFile();
}

TEST(BonusManager, SavedWithThreeMinutesLeftItResumesWithWhatTheClockLeaves) {
    struct Case {
        const char* name;
        double away;  // seconds the source clock moved between the quit and the next start
        bool running;
        double left;
    };
    for (const Case& c :
         {Case{"straight back", 0, true, 180}, Case{"a minute away", 60, true, 120},
          Case{"away past the end", 200, false, 0},
          // The trusted clock holds at the saved time: a clock set back takes nothing off or on.
          Case{"clock set back an hour", -3600, true, 180}}) {
        SCOPED_TRACE(c.name);
        const SaveData file = SavedWithThreeMinutesLeft(true);
        // The new game's clock starts at the moment of the quit plus the time away, so 60 s away
        // leave 120 of the 180, and 200 s away leave none.
        BoostRig rig(&file, kStart.AddSeconds(120 + c.away), true);
        BonusManager& bonus = rig.bonus();
        EXPECT_EQ(bonus.state, c.running ? BoostState::Running : BoostState::Available);
        EXPECT_NEAR(bonus.SecondsLeft(), c.left, 0.2);
        EXPECT_EQ(rig.multipliers().IncomeMultiplier(), c.running ? 2 : 1);
        EXPECT_EQ(rig.game().Boosts().boostActive, c.running) << "the sparkles at the outposts";
        EXPECT_EQ(rig.scene.Find("Canvas/HUD/BonusButton/Timer")->activeSelf(), c.running);
        EXPECT_EQ(rig.scene.Find("Canvas/HUD/BonusButton/Glow")->activeSelf(), c.running);
        // Set at the load, cut to whole seconds.
        if (c.running) {
            EXPECT_EQ(Label(rig, "Canvas/HUD/BonusButton/Timer"),
                      BoostClock::FormatTime(bonus.SecondsLeft()));
        }
        // It runs out on time.
        rig.Run(c.left + 1.1, 0.1f);
        // The run above goes 1.1 s past the end because the bonus stops at a whole-second check,
        // not at the exact instant. In the case already over, it simply has to stay on offer.
        EXPECT_EQ(bonus.state, BoostState::Available);
        EXPECT_EQ(rig.multipliers().IncomeMultiplier(), 1);
    }
}

TEST(BonusManager, AnUnreadableEndLoadsTheBonusOnOfferAndLosesNothingElse) {
    const SaveData good = SavedWithThreeMinutesLeft(false);
    // Four ways to be unreadable: a month 13, text that is no date, a letter among the numbers,
    // and a number where text belongs.
    for (const SaveValue& bad : {SaveValue(std::string("2026:13:45:1:1:1")), SaveValue(std::string("soon")),
                                 SaveValue(std::string("2026:x:1:1:1:1")), SaveValue(7.5)}) {
        SaveData file = good;
        file.Set("boostEnd", bad);
        BoostRig rig(&file, kStart.AddSeconds(120));
        EXPECT_EQ(rig.bonus().state, BoostState::Available);
        EXPECT_EQ(rig.multipliers().IncomeMultiplier(), 1);
        // The loss is not silent: the log has to name the field that could not be read.
        EXPECT_TRUE(rig.scene.log().Contains("boostEnd"));
        Scene::ActiveScope active(rig.scene);
        EXPECT_EQ(CurrencyController::Instance()->CurrentGold(), 4321) << "the rest of the save loads";
    }
    // No save at all: a first bonus on offer.
    BoostRig missing(nullptr, kStart);
    EXPECT_EQ(missing.bonus().state, BoostState::Available);
    // The end lies an hour before the start, so a new game's bonus counts as long over.
    EXPECT_NEAR(kStart.SecondsSince(missing.bonus().boostEnd), 3600, 1);
}

// A saved end weeks ahead (a damaged clock text) runs no longer than the longest bonus there is.
TEST(BonusManager, AnEndLaterThanTheLongestBonusRunsTheLongestBonus) {
    SaveData file = SavedWithThreeMinutesLeft(false);
    // 19 days after kStart, while the saved game had only three minutes left.
    file.Set("boostEnd", SaveValue(std::string("2026:1:20:12:0:0")));
    BoostRig rig(&file, kStart.AddSeconds(120));
    Scene::ActiveScope active(rig.scene);
    const VIPCategoryTemplate* table = rig.vip().GetTemplate(VIPCategory::BoostTime);
    ASSERT_NE(table, nullptr);
    // The limit is taken from the rig's own VIP table, in minutes and so times 60, which lets the
    // test follow the table when its values change.
    const double longest = *std::max_element(table->values.begin(), table->values.end()) * 60;
    ASSERT_GT(longest, 0);
    EXPECT_EQ(rig.bonus().state, BoostState::Running);
    EXPECT_NEAR(rig.bonus().SecondsLeft(), longest, 1);
    EXPECT_TRUE(rig.scene.log().Contains("longest bonus"));
    EXPECT_EQ(CurrencyController::Instance()->CurrentGold(), 4321) << "the rest of the save loads";
}

TEST(BonusManager, TheWindowReadsTheVipMinutesAndTheAdvertStartsThem) {
    BoostRig rig;
    Scene::ActiveScope active(rig.scene);
    VIPCategoryTemplate boostTime;
    boostTime.category = VIPCategory::BoostTime;
    // With no points yet the first value applies. Its half minute shows that the fraction survives
    // both in the window's text and in the running time, 12.5 * 60 = 750 s.
    boostTime.values = {12.5, 15};
    rig.vip().SetTemplates({boostTime});
    ASSERT_TRUE(rig.UntilAdvertReady());
    rig.Run(1.1);
    EXPECT_EQ(Label(rig, "Canvas/HUD/BonusButton/Ready"), "READY");
    BonusManager& bonus = rig.bonus();
    bonus.OpenScreen();
    rig.Run(0.6);
    EXPECT_EQ(Label(rig, "Canvas/Screens/BonusWindow/Card/Description"),
              "Double your income for 12.5 minutes");
    EXPECT_EQ(Label(rig, "Canvas/Screens/BonusWindow/Card/Timer"), "READY");
    EXPECT_TRUE(bonus.watchAdButton->interactable);
    bonus.WatchAd();
    bonus.WatchAd();  // a double tap asks once
    EXPECT_EQ(rig.network().counts().shows, 1);
    rig.network().Play(Viewer::RewardAfterClose);  // a skip, then the success
    rig.Run(0.2);
    EXPECT_EQ(bonus.state, BoostState::Running);
    // About 0.1 s of the 0.2 s run is already used up when this is read, hence the small offset
    // and tolerance.
    EXPECT_NEAR(bonus.SecondsLeft(), 750 - 0.1, 0.15);
    // The 20 points are paid once, although the advert reported a skip before its success.
    EXPECT_EQ(rig.vip().GetPoints(), 20);
    EXPECT_EQ(rig.WatchAdEvents("DoubleBonus"), 1u);
    EXPECT_EQ(rig.multipliers().IncomeMultiplier(), 2);
    EXPECT_FALSE(bonus.watchAdButton->interactable);
    // While it runs no advert is asked for, and a stray success pays nothing.
    ASSERT_TRUE(rig.UntilAdvertReady());
    bonus.WatchAd();
    EXPECT_EQ(rig.network().counts().shows, 1);
    // Handed straight to the handler with no advert showing: neither the points nor the time left
    // may change.
    bonus.HandleAdResult(AdResult::Success);
    EXPECT_EQ(rig.vip().GetPoints(), 20);
    EXPECT_NEAR(bonus.SecondsLeft(), 750 - 0.1, 1);
}

TEST(BonusManager, WithoutTheVipCategoryTheBonusLastsZeroMinutes) {
    BoostRig rig;
    Scene::ActiveScope active(rig.scene);
    ASSERT_TRUE(rig.UntilAdvertReady());
    BonusManager& bonus = rig.bonus();
    // Emptied before the window opens, because opening it is what reads the minutes.
    rig.vip().SetTemplates({});
    bonus.OpenScreen();
    EXPECT_EQ(bonus.minutesToRun, 0);
    EXPECT_EQ(Label(rig, "Canvas/Screens/BonusWindow/Card/Description"), "Double your income for 0 minutes");
    bonus.WatchAd();
    rig.network().Play(Viewer::WatchToEnd);
    rig.Run(0.2);
    // The advert still counts as watched although it buys no time.
    EXPECT_EQ(rig.WatchAdEvents("DoubleBonus"), 1u);
    rig.Run(1.1);
    EXPECT_EQ(bonus.state, BoostState::Available) << "it ends at the next second";
    EXPECT_EQ(rig.multipliers().IncomeMultiplier(), 1);
}

TEST(BonusManager, AClosedAdvertOrAnUnaskedSuccessGrantsNothing) {
    BoostRig rig;
    Scene::ActiveScope active(rig.scene);
    BonusManager& bonus = rig.bonus();
    // A success that no WatchAd asked for, on a bonus that is on offer and so could start.
    bonus.HandleAdResult(AdResult::Success);
    EXPECT_EQ(bonus.state, BoostState::Available);
    ASSERT_TRUE(rig.UntilAdvertReady());
    bonus.WatchAd();
    rig.network().Play(Viewer::CloseEarly);
    rig.Run(0.2);
    // A further failure, given by hand after the early close, must change nothing either.
    bonus.HandleAdResult(AdResult::Fail);
    EXPECT_EQ(bonus.state, BoostState::Available);
    EXPECT_EQ(rig.vip().GetPoints(), 0);
    EXPECT_EQ(rig.WatchAdEvents("DoubleBonus"), 0u);
    EXPECT_EQ(rig.multipliers().IncomeMultiplier(), 1);
}

}  // namespace
}  // namespace drift
