/*
 * Plays the boost offer through a whole main scene that BoostRig steps frame by frame. The offer
 * goes from Waiting to Available when the UFO flies, and a watched advert turns it into Running,
 * which changes the field's multipliers until the time is up and Waiting returns. Each test builds
 * its own rig and first runs it to the point it needs, since the manager acts only as frames pass.
 * Adverts are answered by a scripted viewer, so a test decides when and how a result arrives.
 */
#include "boosts/BoostManager.h"

#include <gtest/gtest.h>

#include "boosts/BoostRig.h"
#include "core/CurrencyController.h"
#include "field/Asteroid.h"
#include "field/MiningStation.h"
#include "field/Outpost.h"
#include "fleet/ShipManager.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Text.h"
#include "tutorial/TutorialManager.h"
#include "ui/UIScreen.h"

namespace drift {
namespace {

using test::BoostRig;
using Viewer = ScriptedAdNetwork::Viewer;

// One outpost with one Skiff: a field with an output to change.
void BuildOutpostWithAShip(BoostRig& rig) {
    // The Instance() calls below take no scene, so the rig's scene has to be the active one while
    // they run.
    Scene::ActiveScope active(rig.scene);
    CurrencyController::Instance()->EnsureGold(1e6);
    rig.game().GetAsteroid(1)->SetState(AsteroidState::Scanned);
    rig.game().BuildOutpost(1);
    ShipManager& ships = *ShipManager::Instance();
    ships.Purchase(0);
    // The outpost built on asteroid 1 is fetched as outpost 0: the two indices do not match.
    ships.SetTarget(rig.game().GetOutpost(0), 0);
    ships.SelectShip(0);
    // Thirty frames, so that the ship is at work before a caller reads the output.
    rig.Run(0.5);
}

TEST(BoostManager, TheUfoComesFourToSixMinutesAfterTheStart) {
    BoostRig rig;
    EXPECT_EQ(rig.boosts().boostState, BoostState::Waiting);
    EXPECT_FALSE(rig.route().pathing);
    const double due = rig.boosts().SecondsToNextUFO();
    // The rig has already run one frame, so a delay of exactly 240 would read slightly less here.
    EXPECT_GE(due, 240 - 0.1);
    EXPECT_LE(due, 360);
    ASSERT_TRUE(rig.UntilUfo());
    // The routine may notice up to a second late and UntilUfo steps by 0.1 s, which gives 1.1 s at
    // worst.
    EXPECT_NEAR(rig.scene.time().time, due, 1.2) << "the routine looks once a second";
    EXPECT_TRUE(rig.route().pathing);
    EXPECT_TRUE(rig.route().ufo->activeSelf());
    EXPECT_TRUE(rig.boosts().OfferPending());
    EXPECT_EQ(rig.scene.Find("Canvas/Notification/Text")->GetComponent<Text>()->text, "UFO SIGHTED!");
    // Left alone it crosses the field and goes; the state follows within a second.
    const double crossing = rig.RunUntil([&] { return !rig.route().pathing; }, 200, 0.1f);
    // RunUntil gives -1 when the time runs out, so this also fails for a UFO that never leaves.
    ASSERT_GT(crossing, 5);
    EXPECT_FALSE(rig.route().ufo->activeSelf());
    // Just over one second, enough for the routine to look once more after the UFO has gone.
    rig.Run(1.05, 0.05f);
    EXPECT_EQ(rig.boosts().boostState, BoostState::Waiting);
    // A new delay is at least 240 s and about one second of it may have passed already.
    EXPECT_GE(rig.boosts().SecondsToNextUFO(), 238);
}

TEST(BoostManager, NoUfoBeforeTheTutorialIsCompleted) {
    BoostRig rig;
    // The main scene's tutorial has no stages yet: it starts completed.
    ASSERT_TRUE(rig.boosts().TutorialDone());
    rig.scene.Instance<TutorialManager>()->tutorialCompleted = false;
    // Below zero means the state never left Waiting. 800 s is more than twice the longest delay of
    // 360 s, so at least two due times go by.
    EXPECT_LT(rig.RunUntil([&] { return rig.boosts().boostState != BoostState::Waiting; }, 800, 0.25f), 0);
    // Each due time passed gave a full new delay.
    EXPECT_GE(rig.boosts().SecondsToNextUFO(), 0);
    rig.scene.Instance<TutorialManager>()->tutorialCompleted = true;
    // The longest delay plus one second for the routine's look; no restart is needed once the flag
    // is set.
    EXPECT_GE(rig.RunUntil([&] { return rig.boosts().boostState == BoostState::Available; }, 361, 0.25f), 0);
}

TEST(BoostManager, AnAdvertWatchedAfterTheUfoLeftStillStartsTheDrawnBoost) {
    BoostRig rig;
    ASSERT_TRUE(rig.UntilUfo());
    BoostManager& boosts = rig.boosts();
    // Copied now because boosts is a live reference, and the offer must survive the UFO's leaving
    // to be compared later.
    const BoostType drawn = boosts.boostType;
    const double magnitude = boosts.multiplier, seconds = boosts.secondsToRun;
    rig.route().Tap();
    rig.Run(0.6);
    ASSERT_TRUE(boosts.screen->IsOpen());
    boosts.WatchAd();
    ASSERT_TRUE(rig.network().AdvertOnScreen());
    // The UFO goes while the advert plays; the window stays.
    ASSERT_GE(rig.RunUntil([&] { return boosts.boostState == BoostState::Waiting; }, 200, 0.1f), 0);
    // The state is already Waiting when the viewer finishes, so the grant cannot depend on the
    // offer still being Available.
    rig.network().Play(Viewer::WatchToEnd);
    rig.Run(0.2);
    EXPECT_EQ(boosts.boostState, BoostState::Running);
    EXPECT_EQ(boosts.boostType, drawn);
    // The 0.2 s above are 12 frames; less the four before the start, about 8 frames or 0.13 s have
    // been used up.
    EXPECT_NEAR(boosts.SecondsLeft(), seconds - 0.15, 0.1);  // started four frames after the close
    EXPECT_EQ(rig.vip().GetPoints(), 20);
    EXPECT_EQ(rig.WatchAdEvents("UFOBoost"), 1u);
    const auto& plays = rig.scene.services().recordingAudio()->plays;
    EXPECT_TRUE(std::any_of(plays.begin(), plays.end(),
                            [](const AudioPlay& p) { return p.key == "Milestone" && p.volume == 1; }));
    FieldMultipliers& m = rig.multipliers();
    // The draw is left to chance here, so the check follows whichever type came up. Tap acts on
    // the mining station, the other three on the field's multipliers.
    switch (drawn) {
        case BoostType::Tap:
            EXPECT_EQ(rig.scene.Instance<MiningStation>()->multiplier, magnitude);
            break;
        case BoostType::MineSpeed:
            EXPECT_EQ(m.globalMineSpeedMult, magnitude);
            break;
        case BoostType::CargoSpeed:
            EXPECT_EQ(m.cargoShipSpeedMult, magnitude);
            break;
        case BoostType::Efficiency:
            // Here the magnitude is a percentage: 50 gives a multiplier of 1.5. For the other
            // types it is the factor itself.
            EXPECT_EQ(m.efficiencyMult, 1 + magnitude / 100);
            break;
    }
    rig.Run(0.6);
    EXPECT_FALSE(boosts.screen->IsOpen());
    EXPECT_TRUE(boosts.runningIcon->activeSelf());
}

// What the viewer does, and what the offer is worth afterwards.
struct ViewerCase {
    // Also the suffix of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    Viewer viewer;
    // True when the reward is due, whether it is reported before or after the advert closes.
    bool grants;
};

class BoostAdvertOrder : public ::testing::TestWithParam<ViewerCase> {};

TEST_P(BoostAdvertOrder, OnlyAWatchedAdvertGrantsAndThenOnlyOnce) {
    BoostRig rig;
    ASSERT_TRUE(rig.UntilUfo());
    BoostManager& boosts = rig.boosts();
    // Tapped twice, asked twice: one window, one advert.
    rig.route().Tap();
    rig.route().Tap();
    boosts.WatchAd();
    boosts.WatchAd();
    // The second tap and the second request must not reach the network.
    EXPECT_EQ(rig.network().counts().shows, 1);
    rig.network().Play(GetParam().viewer);
    rig.Run(0.2);
    // A stray success after the grant (or a fail and a skip at any time) changes nothing more.
    boosts.HandleAdResult(AdResult::Fail);
    boosts.HandleAdResult(AdResult::Skip);
    // Without a grant the offer still stands, so a success would not be a stray one there; it is
    // sent only to a boost already running.
    if (GetParam().grants) boosts.HandleAdResult(AdResult::Success);
    EXPECT_EQ(boosts.boostState, GetParam().grants ? BoostState::Running : BoostState::Available);
    EXPECT_EQ(rig.vip().GetPoints(), GetParam().grants ? 20 : 0);
    EXPECT_EQ(rig.WatchAdEvents("UFOBoost"), GetParam().grants ? 1u : 0u);
    EXPECT_EQ(boosts.OfferPending(), !GetParam().grants) << "a closed advert leaves the offer standing";
}

// RewardAfterClose reports the reward once the advert has gone; the 0.2 s the test runs afterwards
// leave time for it to count.
INSTANTIATE_TEST_SUITE_P(Orders, BoostAdvertOrder,
                         ::testing::Values(ViewerCase{"Watched", Viewer::WatchToEnd, true},
                                           ViewerCase{"RewardAfterClose", Viewer::RewardAfterClose, true},
                                           ViewerCase{"ClosedEarly", Viewer::CloseEarly, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BoostManager, NothingDrawnNothingGrantedAndNoEmptyWindow) {
    BoostRig rig;
    BoostManager& boosts = rig.boosts();
    boosts.OpenScreen();
    EXPECT_FALSE(boosts.screen->IsOpen());
    boosts.HandleAdResult(AdResult::Success);
    EXPECT_EQ(boosts.boostState, BoostState::Waiting);
    EXPECT_EQ(rig.vip().GetPoints(), 0);
    // With an advert ready, the zero shows below can only come from the missing offer. The wait is
    // at most about 10 s, well before the earliest UFO at 240 s.
    ASSERT_TRUE(rig.UntilAdvertReady());
    boosts.WatchAd();
    EXPECT_EQ(rig.network().counts().shows, 0);
}

TEST(BoostManager, TheBoostChangesTheFieldsOutputWhileItRuns) {
    BoostRig rig;
    BuildOutpostWithAShip(rig);
    const double before = rig.game().GetTotalGPS();
    // Doubling an output of zero would pass the check below without proving anything.
    ASSERT_GT(before, 0);
    ASSERT_TRUE(rig.UntilUfo());
    BoostManager& boosts = rig.boosts();
    // The drawn offer, made a known one.
    boosts.boostType = BoostType::MineSpeed;
    boosts.multiplier = 2;
    boosts.secondsToRun = 30;
    // Called without a tap or an open window: the standing offer is enough.
    boosts.WatchAd();
    rig.network().Play(Viewer::WatchToEnd);
    rig.Run(0.2);
    ASSERT_EQ(boosts.boostState, BoostState::Running);
    EXPECT_NEAR(rig.game().GetTotalGPS(), 2 * before, 1e-9 * before);
    EXPECT_EQ(boosts.boostTimer->text, "00:30");  // set when it started
    rig.Run(31, 0.1f);
    EXPECT_EQ(boosts.boostState, BoostState::Waiting);
    // The output must come back to what it was, with no trace of the factor left in it.
    EXPECT_DOUBLE_EQ(rig.game().GetTotalGPS(), before);
    EXPECT_EQ(rig.multipliers().globalMineSpeedMult, 1);
    EXPECT_FALSE(boosts.runningIcon->activeSelf());
}

TEST(BoostManager, ABoostRunningAtQuitIsGoneAtTheNextStart) {
    // Declared outside the block so that the save outlives the first rig, which is gone before the
    // next one is built.
    SaveData file;
    {
        BoostRig rig;
        ASSERT_TRUE(rig.UntilUfo());
        rig.boosts().boostType = BoostType::CargoSpeed;
        rig.boosts().multiplier = 3;
        rig.boosts().WatchAd();
        rig.network().Play(Viewer::WatchToEnd);
        rig.Run(0.2);
        ASSERT_EQ(rig.multipliers().cargoShipSpeedMult, 3);
        file = rig.QuitAndFile();
    }
    // Six minutes after the first rig's default start, close to the latest time at which its UFO
    // can have come.
    BoostRig next(&file, DateTime::FromParts(2026, 1, 1, 12, 6, 0));
    EXPECT_EQ(next.boosts().boostState, BoostState::Waiting);
    EXPECT_EQ(next.multipliers().cargoShipSpeedMult, 1);
    // A full new delay, less the one frame the rig runs while it is built.
    EXPECT_GE(next.boosts().SecondsToNextUFO(), 239);
}

}  // namespace
}  // namespace drift
