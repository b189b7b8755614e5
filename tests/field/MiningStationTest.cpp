/*
 * Times the tap-driven mining station: how taps heat it, what they pay, which targets it accepts
 * and how it shrinks and grows between asteroids. StationFixture supplies two asteroids and a
 * station, and records target changes, the gold held at each tutorial trigger and the sounds
 * played. The heat and tap tests call Park first, so that the station is attached and at rest
 * before they tap. Time is simulated, which lets the tests check both sides of each limit.
 */
#include <gtest/gtest.h>

#include <vector>

#include "field/FieldFixture.h"
#include "field/FieldMultipliers.h"
#include "field/LaserLine.h"
#include "field/MiningStation.h"
#include "field/MiningStationPrefab.h"
#include "platform/services/Services.h"
#include "platform/widgets/Text.h"
#include "tutorial/TutorialManager.h"
#include "support/GameSounds.h"
#include "ui/AudioManager.h"

namespace drift::test {
namespace {

constexpr float kFrame = FieldFixture::kFrame;

struct StationFixture : FieldFixture {
    MiningStation* station = nullptr;
    std::vector<int> targets;  // OnTargetAsteroid raises
    // Storing the balance instead of a count shows whether the trigger came before or after the
    // tap's gold was paid.
    std::vector<double> goldAtTrigger;  // the ledger's gold at each "mineAsteroid" trigger
    ScopedSubscription<const std::string&> triggers;

    StationFixture() {
        test::UseGameSounds(*scene.CreateObject("Audio")->AddComponent<AudioManager>());
        triggers.Bind(TutorialManager::Statics().OnTriggerStage, [this](const std::string& id) {
            if (id == "mineAsteroid") goldAtTrigger.push_back(ledger->totalGold);
        });
        AddAsteroid({0, 0, 0});
        AddAsteroid({5, 0, 0});
        station = scene.Instantiate(MiningStationPrefab::Build)->GetComponent<MiningStation>();
        MiningStation::OnTargetAsteroid().Subscribe([this](int i) { targets.push_back(i); });
        scene.Step(kFrame);
    }
    const std::vector<AudioPlay>& Plays() { return scene.services().recordingAudio()->plays; }
    // Waits until the station has finished growing, because SetTarget is ignored while it moves.
    // Parking also plays a click and records a target, which later checks have to allow for.
    void Park(int target) {
        station->SetTarget(target);
        RunUntil([&] { return !station->moving; });
    }
    // Taps far enough apart to count, quickly enough that the heat does not fall in between.
    void TapTimes(int n) {
        for (int i = 0; i < n; ++i) {
            station->Tap();
            // Four frames are about 67 ms: longer than the 50 ms a tap needs to count, and shorter
            // than the 0.2 s after which heat starts to drain.
            scene.Advance(4 * kFrame);
        }
    }
};

TEST(MiningStationHeat, TapsAddFiveHundredthsClampedAtFull) {
    StationFixture f;
    f.Park(0);
    // Starting at 0.98, a tap of 0.05 would reach 1.03, so the result shows the clamp.
    f.station->currentPercentage = 0.98f;
    f.station->Tap();
    EXPECT_FLOAT_EQ(f.station->currentPercentage, 1.0f);

    f.scene.Advance(0.5);  // let it drain to nothing
    // Together with the half second above this makes 5 s, more than the 0.2 s hold and 4 s drain
    // need.
    f.scene.Advance(4.5);
    ASSERT_FLOAT_EQ(f.station->currentPercentage, 0.0f);
    // Nineteen taps give 19 x 0.05 = 0.95 and the twentieth reaches 1. The tolerance below covers
    // the float error of twenty additions.
    f.TapTimes(19);
    EXPECT_LT(f.station->currentPercentage, 0.99f);
    f.TapTimes(1);
    EXPECT_NEAR(f.station->currentPercentage, 1.0f, 1e-5f);
}

TEST(MiningStationHeat, HoldsAFifthOfASecondThenDrainsInFourSeconds) {
    StationFixture f;
    f.Park(0);
    f.station->currentPercentage = 0.98f;
    f.station->Tap();
    f.scene.Advance(0.18);
    EXPECT_FLOAT_EQ(f.station->currentPercentage, 1.0f);
    // The hold ends at 0.2 s, then heat falls by a quarter a second, so two more seconds leave
    // half.
    f.scene.Advance(0.02 + 2.0);
    EXPECT_NEAR(f.station->currentPercentage, 0.5f, 0.01f);
    // At 4.15 s the drain has run for 3.95 s and about 0.0125 is left; the next 0.1 s passes the
    // end at 4.2 s.
    f.scene.Advance(1.95);
    EXPECT_GT(f.station->currentPercentage, 0.0f);
    f.scene.Advance(0.1);
    EXPECT_FLOAT_EQ(f.station->currentPercentage, 0.0f);
}

TEST(MiningStationTap, TapSoonerThanFiftyMillisecondsIsIgnored) {
    StationFixture f;
    f.Park(0);
    // Parking has already played a click, so the taps' sounds are counted from here.
    size_t plays = f.Plays().size();
    f.station->Tap();
    ASSERT_EQ(f.Plays().size(), plays + 1);
    EXPECT_EQ(f.Plays().back().key, "Click");
    EXPECT_EQ(f.Plays().back().volume, 0.25f);
    double gold = f.ledger->totalGold;
    float heat = f.station->currentPercentage;
    f.scene.Advance(0.03);
    f.station->Tap();
    EXPECT_EQ(f.ledger->totalGold, gold);
    EXPECT_EQ(f.station->currentPercentage, heat);
    // This tap comes 0.06 s after the first but just 0.03 s after the ignored one. It counts, so
    // the interval runs from the last accepted tap and an ignored tap does not restart it.
    f.scene.Advance(0.03);
    f.station->Tap();
    EXPECT_GT(f.ledger->totalGold, gold);
    EXPECT_GT(f.station->currentPercentage, heat);
    // The ignored tap does not teach; a counted one triggers before its gold is paid. Its click falls
    // within the half second in which a key plays once.
    EXPECT_EQ(f.goldAtTrigger, (std::vector<double>{0, gold}));
    EXPECT_EQ(f.Plays().size(), plays + 1);
}

TEST(MiningStationTap, PaysMinedGoldTimesIncomeAndTapBoostWithPooledLabel) {
    StationFixture f;
    f.field->asteroids[0]->resourceYields = {0.5, 0.5, 0, 0, 0};
    f.station->gainLabels.labelTemplate = [](Scene& s, GameObject* parent) {
        GameObject* go = s.CreateObject("Gain", parent);
        go->AddComponent<Text>();
        return go;
    };
    f.Park(0);
    FieldMultipliers::Of(f.scene).boostMultiplier = 2;
    f.station->SetMultiplier(3);
    f.station->SetMiningSpeed(4);
    // The tap adds its heat before it mines, so the payment uses 0.55 and not the 0.5 set here.
    f.station->currentPercentage = 0.5f;

    f.station->Tap();
    // Efficiency 25 x 0.55 = 13.75 finds some uncommon (worth 4) beside the common.
    ASSERT_NEAR(f.station->currentPercentage, 0.55f, 1e-6f);
    // The mined value at speed 4 is multiplied by the field's income boost of 2 and the station's
    // tap multiplier of 3.
    double expected = f.field->asteroids[0]->MineAmount(4, 25 * double(f.station->currentPercentage)) * 2 * 3;
    // Common rock alone would pay 4 x 2 x 3 = 24, so a higher sum shows that the uncommon share
    // was counted.
    EXPECT_GT(expected, 4 * 2 * 3);
    EXPECT_DOUBLE_EQ(f.ledger->totalGold, expected);

    Text* label = f.scene.FindObjectOfType<Text>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, CurrencyController::FormatToString(expected));
    EXPECT_TRUE(label->gameObject().activeSelf());
    // After a second the label is idle and hidden, ready for the next tap to reuse instead of
    // creating another.
    f.scene.Advance(1.0);
    EXPECT_FALSE(label->gameObject().activeSelf());
    f.station->Tap();
    EXPECT_EQ(f.scene.FindAllObjectsOfType<Text>().size(), 1u);  // the idle label came back
    EXPECT_TRUE(label->gameObject().activeSelf());
}

TEST(MiningStationTarget, SameTargetOrNoneRaisesNothing) {
    StationFixture f;
    f.Park(0);
    ASSERT_EQ(f.targets, std::vector<int>{0});
    f.station->SetTarget(0);
    EXPECT_FALSE(f.station->moving);

    // A target of -1 detaches the station: it is hidden and its button disabled at once. The
    // second that follows shows that no target event comes later either.
    f.station->SetTarget(-1);
    EXPECT_EQ(f.station->CurrentTarget(), -1);
    EXPECT_FALSE(f.station->station->activeSelf());
    EXPECT_FALSE(f.station->tapButtonInteractable);
    f.scene.Advance(1.0);
    EXPECT_EQ(f.targets, std::vector<int>{0});
}

TEST(MiningStationTarget, UnknownAsteroidIsRefusedWithAnError) {
    StationFixture f;
    // The field has only asteroids 0 and 1, so index 7 must leave the station without a target and
    // start no movement.
    f.station->SetTarget(7);
    EXPECT_FALSE(f.station->moving);
    EXPECT_EQ(f.station->CurrentTarget(), -1);
    EXPECT_TRUE(f.targets.empty());
}

TEST(MiningStationMove, GrowsInHalfASecondFromNothingAndShrinksThenGrowsBetweenTargets) {
    StationFixture f;
    f.station->SetTarget(0);
    ASSERT_EQ(f.Plays().size(), 1u);
    EXPECT_EQ(f.Plays()[0].key, "Click");
    EXPECT_EQ(f.Plays()[0].volume, 0.75f);
    EXPECT_TRUE(f.station->station->activeSelf());
    EXPECT_TRUE(f.station->tapButtonInteractable);
    EXPECT_EQ(f.targets, std::vector<int>{0});  // nothing to shrink: it attaches at once
    double grow = f.RunUntil([&] { return !f.station->moving; });
    EXPECT_NEAR(grow, 0.5, 2 * kFrame);
    EXPECT_EQ(f.station->station->parent(), f.field->asteroids[0]->miningStationAnchor);

    f.station->SetTarget(1);
    f.station->SetTarget(0);  // ignored while moving
    // The target event marks the moment of attachment, which comes after the shrink. A full move
    // therefore takes about a second, half for each phase.
    double shrink = f.RunUntil([&] { return f.targets.size() == 2; });
    EXPECT_NEAR(shrink, 0.5, 2 * kFrame);
    EXPECT_EQ(f.station->currentAsteroid, f.field->asteroids[1]);
    // The station changes asteroids while almost invisible, so the jump between anchors does not
    // show.
    EXPECT_LT(f.station->station->localScale.x, 0.05f);
    double regrow = f.RunUntil([&] { return !f.station->moving; });
    EXPECT_NEAR(regrow, 0.5, 2 * kFrame);
    EXPECT_EQ(f.targets, (std::vector<int>{0, 1}));
    EXPECT_EQ(f.station->station->parent(), f.field->asteroids[1]->miningStationAnchor);
    // The station sits exactly on its new anchor, with no offset carried over from the old one.
    EXPECT_EQ(f.station->station->localPosition, Vec3(0, 0, 0));
    EXPECT_FLOAT_EQ(f.station->station->localScale.x, f.station->scale);
    EXPECT_TRUE(f.station->laser->gameObject().activeSelf());
}

}  // namespace
}  // namespace drift::test
