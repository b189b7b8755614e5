/*
 * Checks one asteroid through its life: rolling its mineral shares, the arithmetic of mining,
 * docking angles and distances, the debris cooldown, state events and the save text. The fixture
 * gives each test a seeded scene with one asteroid in it. Shares are five numbers ordered from
 * common to legendary, and they link the parts: a roll sets them, an efficiency weighs them into a
 * split, and a save record carries them. Tests of random values check ranges, not exact numbers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <stdexcept>
#include <vector>

#include "field/Asteroid.h"
#include "field/AsteroidNameHelper.h"
#include "field/MineralLoad.h"
#include "platform/engine/Scene.h"

namespace drift {
namespace {

using Shares = Asteroid::Shares;

void ExpectShares(const Shares& actual, const Shares& expected, double tol = 1e-9) {
    for (size_t i = 0; i < 5; ++i) EXPECT_NEAR(actual[i], expected[i], tol) << "tier " << i;
}

double Sum(const Shares& s) { return s[0] + s[1] + s[2] + s[3] + s[4]; }

class AsteroidFixture : public ::testing::Test {
protected:
    // Has to stay above the asteroid member: members are initialised in the order of declaration,
    // and the asteroid is created in this scene.
    Scene scene{99};
    Asteroid* NewAsteroid(const char* name = "Asteroid") {
        return scene.CreateObject(name)->AddComponent<Asteroid>();
    }
    Asteroid* asteroid = NewAsteroid();
};

// --- Composition ---

struct RollCase {
    const char* name;
    Shares tmpl, randoms, expected;
};

TEST(AsteroidComposition, RollCutsToWholePercentAndGivesRemainderToLowestTierPresent) {
    // Each template weight is multiplied by its random number, the products are divided by their
    // sum and cut to whole percent. In the second case 0.5 and 0.25 give 0.666 and 0.333, cut to
    // 0.66 and 0.33, and the missing 0.01 goes to the lowest tier present, making 0.67. When all
    // the products are 0, the rock becomes entirely common.
    const RollCase cases[] = {
        {"common only", {1, 0, 0, 0, 0}, {0.3, 0.9, 0.9, 0.9, 0.9}, {1, 0, 0, 0, 0}},
        {"two tiers, 0.5 and 0.25", {1, 1, 0, 0, 0}, {0.5, 0.25, 0.7, 0.7, 0.7}, {0.67, 0.33, 0, 0, 0}},
        {"all randoms zero", {1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, {1, 0, 0, 0, 0}},
        {"empty template", {0, 0, 0, 0, 0}, {1, 1, 1, 1, 1}, {1, 0, 0, 0, 0}},
        {"remainder to uncommon", {0, 1, 1, 1, 0}, {1, 1, 1, 1, 1}, {0, 0.34, 0.33, 0.33, 0}},
        {"no remainder", {0, 0, 1, 3, 0}, {0.5, 0.5, 0.5, 0.5, 0.5}, {0, 0, 0.25, 0.75, 0}},
    };
    for (const RollCase& c : cases) {
        SCOPED_TRACE(c.name);
        Shares s = Asteroid::RollComposition(c.tmpl, c.randoms);
        ExpectShares(s, c.expected);
        EXPECT_NEAR(Sum(s), 1, 1e-12);
    }
}

TEST_F(AsteroidFixture, SetupRollsSharesIndexRotationAndScale) {
    asteroid->SetupResourceYields({1, 1, 1, 0, 0}, 7);
    EXPECT_EQ(asteroid->Index(), 7);
    EXPECT_NEAR(Sum(asteroid->GetResourceYields()), 1, 1e-12);
    // A tier with weight 0 in the template stays at exactly 0 whatever is rolled.
    EXPECT_EQ(asteroid->GetResourceYields()[3], 0);
    float s = asteroid->ScaleFactor();
    // The scale is rolled within 0.125 of 1.5, and it applies to x and y while z stays 1.
    EXPECT_GE(s, 1.375f);
    EXPECT_LE(s, 1.625f);
    EXPECT_EQ(asteroid->asteroidObject->localScale, (Vec3{s, s, 1}));
    EXPECT_GE(asteroid->Rotation(), 0.0f);
    EXPECT_LT(asteroid->Rotation(), 360.0f);
}

// --- Mining arithmetic ---

TEST(AsteroidMining, ManifestWeighsTiersAboveTheirThresholds) {
    // A weight is the square of a scaled distance above the tier's threshold. At 12, common gives
    // 12 squared = 144, uncommon (1.1 * (12 - 5)) squared = 59.29 and rare (1.2 * (12 - 10))
    // squared = 5.76. At 5 uncommon is still 0, so a tier starts to count above its threshold, not
    // on it.
    ExpectShares(Asteroid::GetEfficiencyManifest(0), {0, 0, 0, 0, 0});
    ExpectShares(Asteroid::GetEfficiencyManifest(5), {25, 0, 0, 0, 0});
    ExpectShares(Asteroid::GetEfficiencyManifest(12), {144, 59.29, 5.76, 0, 0});
    ExpectShares(Asteroid::GetEfficiencyManifest(30), {900, 756.25, 576, 380.25, 56.25}, 1e-6);
}

TEST_F(AsteroidFixture, EvenRockAtTwelveMinesMostlyCommon) {
    // Shares times weights give 0.5 * 144 = 72 and 0.5 * 59.29 = 29.645, and dividing by their sum
    // of 101.645 gives the split of 0.7083 and 0.2917.
    asteroid->resourceYields = {0.5, 0.5, 0, 0, 0};
    Shares split = asteroid->GetMinedSplit(12);
    EXPECT_NEAR(split[0], 0.7083, 1e-4);
    EXPECT_NEAR(split[1], 0.2917, 1e-4);
    // The amount is a value, not a quantity: the expected figure fits uncommon counting four times
    // as much as common, 7.083 + 4 * 2.917 = 18.75. The gold per second is half of it.
    EXPECT_NEAR(asteroid->MineAmount(10, 12), 18.75, 0.01);
    EXPECT_NEAR(asteroid->GetGoldEarnedPerSecond(10, 12), 18.75 / 2, 0.005);

    MineralLoad hold(100);
    // Mine puts the plain quantities into the hold, so 10 units mined add up to 10 there and not
    // to 18.75.
    asteroid->Mine(10, hold, 12);
    EXPECT_NEAR(hold.commonMinerals, 7.083, 1e-3);
    EXPECT_NEAR(hold.uncommonMinerals, 2.917, 1e-3);
    EXPECT_NEAR(hold.TotalMinerals(), 10, 1e-9);
}

// The split is remembered per efficiency and yields: a rock asked with more efficiencies than it
// remembers, and with its yields changed in between, answers what a rock asking for the first time does.
TEST_F(AsteroidFixture, RememberedSplitFollowsEfficiencyAndYields) {
    const Shares yields[] = {{0.4, 0.3, 0.2, 0.07, 0.03}, {0.1, 0.1, 0.2, 0.3, 0.3}};
    // Going back to the same yields and efficiencies over three rounds also covers answers that
    // were dropped and have to be worked out again.
    for (int round = 0; round < 3; ++round)
        for (const Shares& y : yields) {
            asteroid->resourceYields = y;
            for (int e = 0; e < 12; ++e) {
                const double efficiency = 4.5 + 2.5 * e;
                Asteroid* fresh = NewAsteroid("Fresh");
                fresh->resourceYields = y;
                const Shares expected = fresh->GetMinedSplit(efficiency);
                const Shares split = asteroid->GetMinedSplit(efficiency);
                // Compared exactly, without a tolerance: remembering a split must not change even
                // its last digit.
                for (size_t i = 0; i < 5; ++i) EXPECT_EQ(split[i], expected[i]) << "round " << round << " efficiency " << efficiency << " tier " << i;
            }
            asteroid->resourceYields[4] += 0.01;  // written directly, as a load does
            Asteroid* fresh = NewAsteroid("Fresh");
            fresh->resourceYields = asteroid->resourceYields;
            // Efficiency 30 is above the legendary threshold, so the changed last share really
            // affects the split; at a low efficiency its weight would be 0 and the check would
            // prove nothing.
            EXPECT_EQ(asteroid->GetMinedSplit(30)[4], fresh->GetMinedSplit(30)[4]);
        }
}

TEST_F(AsteroidFixture, SplitWithNoWeightMinesNothing) {
    // In each case the products of yield and weight add up to 0, so there is nothing to divide by.
    // The results must be exactly 0; a NaN from 0/0 would fail too, as it equals nothing.
    struct Case {
        const char* name;
        Shares yields;
        double efficiency;
    } cases[] = {
        {"efficiency 0", {1, 0, 0, 0, 0}, 0},
        {"only rare below its threshold", {0, 0, 1, 0, 0}, 8},
        {"only legendary below its threshold", {0, 0, 0, 0, 1}, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        asteroid->resourceYields = c.yields;
        MineralLoad hold(10);
        asteroid->Mine(5, hold, c.efficiency);
        EXPECT_TRUE(hold.Empty());
        EXPECT_EQ(asteroid->MineAmount(5, c.efficiency), 0.0);
        EXPECT_EQ(asteroid->GetGoldEarnedPerSecond(5, c.efficiency), 0.0);
    }
}

// --- Docking ---

TEST_F(AsteroidFixture, MiningAnglesCoverTwelveSectorsThenRefill) {
    std::set<int> sectors;
    for (int i = 0; i < 12; ++i) {
        // The angle comes in radians; the divisor is pi/180.
        float degrees = asteroid->GetMiningAngle() / 0.017453292f;
        // Sectors are centred 30 degrees apart, and an angle may lie up to 5 degrees off its
        // centre: 94 rounds to sector 3 and is 4 away from 90.
        int sector = int(std::lround(degrees / 30.0f)) % 12;
        EXPECT_LE(std::fabs(degrees - sector * 30.0f), 5.0f + 1e-3f) << degrees;
        sectors.insert(sector);
    }
    EXPECT_EQ(sectors.size(), 12u);
    EXPECT_TRUE(asteroid->angles.empty());
    // The list is refilled on the next request, not when the last angle is taken, so the
    // thirteenth call fills in twelve and leaves eleven.
    asteroid->GetMiningAngle();
    EXPECT_EQ(asteroid->angles.size(), 11u);
}

TEST_F(AsteroidFixture, MiningDistanceScalesWithTheRock) {
    // The limits below are double those at the reference size: hover 0.75 to 1.125 becomes 1.5 to
    // 2.25, and the gap between hover and laser grows from 0.25 to 0.5 into 0.5 to 1.
    asteroid->scaleFactor = 3;  // twice the reference size of 1.5
    for (int i = 0; i < 50; ++i) {
        auto [hover, laser] = asteroid->GetMiningDistance();
        EXPECT_GE(hover, 1.5f - 1e-5f);
        EXPECT_LE(hover, 2.25f + 1e-5f);
        EXPECT_GE(hover - laser, 0.5f - 1e-5f);
        EXPECT_LE(hover - laser, 1.0f + 1e-5f);
    }
}

// --- Debris cooldown ---

TEST_F(AsteroidFixture, DebrisCooldownStartsFallsAndResets) {
    scene.Step(1 / 60.f);
    // The first step rolls 15 to 60 seconds and may already count one frame down, hence the
    // slightly lower limit.
    EXPECT_GE(asteroid->debrisCooldown, 15 - 1 / 60.f);
    EXPECT_LE(asteroid->debrisCooldown, 60.0f);
    EXPECT_FALSE(asteroid->DebrisReady());
    asteroid->debrisCooldown = 0.5f;
    scene.Advance(1);
    EXPECT_TRUE(asteroid->DebrisReady());
    // The last frame may overshoot a little below 0. A cooldown that kept falling would be near
    // -0.5 after this second.
    EXPECT_GT(asteroid->debrisCooldown, -0.05f);  // stops falling at 0
    asteroid->ResetCooldown();
    EXPECT_GE(asteroid->debrisCooldown, 60.0f);
    EXPECT_LE(asteroid->debrisCooldown, 300.0f);
}

// --- State events ---

TEST_F(AsteroidFixture, SetStateRaisesOwnEventThenSceneWideOne) {
    std::vector<std::string> seen;
    asteroid->OnStateChange.Subscribe([&](AsteroidState s) { seen.push_back("own" + std::to_string(int(s))); });
    Asteroid::OnAnyStateChange().Subscribe([&](AsteroidState s) { seen.push_back("any" + std::to_string(int(s))); });
    // Creating this scene makes it the active one, so the order matters: the subscription above
    // belongs to the fixture's scene and the one below to this scene. The asteroid must raise the
    // event of its own scene even while another is active.
    Scene other;
    bool otherRaised = false;
    Asteroid::OnAnyStateChange().Subscribe([&](AsteroidState) { otherRaised = true; });  // other is active
    asteroid->SetState(AsteroidState::Scanning);
    EXPECT_EQ(seen, (std::vector<std::string>{"own1", "any1"}));
    EXPECT_EQ(asteroid->State(), AsteroidState::Scanning);
    EXPECT_FALSE(otherRaised);
}

// --- Save text ---

TEST_F(AsteroidFixture, SaveWritesNineFields) {
    asteroid->templateIndex = 1;
    // The fields are position, shares, sprite, state, index, name, rotation, template and scale.
    // Shares left out are written back as 0, and the saved index 0 gives way to the 4 passed to
    // Load.
    asteroid->Load("1.5,-2,0#0.67,0.33#2#2#0#Q47Kc3B#123.25#1#1.5", 4);  // name, rotation and scale
    EXPECT_EQ(asteroid->Save(), "1.5,-2,0#0.67,0.33,0,0,0#2#2#4#Q47Kc3B#123.25#1#1.5");
    asteroid->scaleFactor = 1.41666f;
    // The scale is written with three decimals, so 1.41666 becomes 1.417.
    EXPECT_NE(asteroid->Save().find("#1.417"), std::string::npos);
}

TEST_F(AsteroidFixture, SaveLoadRoundTripKeepsEverything) {
    asteroid->gameObject().localPosition = {3.25f, 4.5f, 0};
    asteroid->SetupResourceYields({1, 1, 1, 1, 1}, 3);
    asteroid->SetupAsteroidName();
    asteroid->spriteIndex = 2;
    asteroid->templateIndex = 3;
    asteroid->SetState(AsteroidState::OutpostBuilt);
    std::string text = asteroid->Save();

    Asteroid* copy = NewAsteroid("Copy");
    copy->templateIndex = Asteroid::SavedTemplateIndex(text).value_or(-1);  // the manager's part
    copy->Load(text, 3);
    EXPECT_EQ(copy->gameObject().WorldPosition(), asteroid->gameObject().WorldPosition());
    ExpectShares(copy->GetResourceYields(), asteroid->GetResourceYields(), 1e-14);
    EXPECT_EQ(copy->spriteIndex, 2);
    EXPECT_EQ(copy->State(), AsteroidState::OutpostBuilt);
    EXPECT_EQ(copy->Index(), 3);
    EXPECT_EQ(copy->AsteroidName(), asteroid->AsteroidName());
    EXPECT_NEAR(copy->Rotation(), asteroid->Rotation(), 1e-4);
    // Rounding to three decimals can shift the scale by up to half of the last one, which is this
    // tolerance.
    EXPECT_NEAR(copy->ScaleFactor(), asteroid->ScaleFactor(), 5e-4);
    EXPECT_EQ(Asteroid::SavedTemplateIndex(text), 3);
    // Saving the loaded copy must give identical text, so rounding happens once and does not build
    // up over repeated saves.
    EXPECT_EQ(copy->Save(), text);
}

TEST_F(AsteroidFixture, FourFieldRecordGetsFreshNameRotationAndScale) {
    asteroid->resourceYields = {0.1, 0.2, 0.3, 0.4, 0.5};  // the template's values
    // In the shares 0.5 is read, the unreadable x counts as 0, and the three that are missing keep
    // the values set above.
    asteroid->Load("1,2,0#0.5,x#1#2", 6);
    EXPECT_EQ(asteroid->gameObject().WorldPosition(), (Vec3{1, 2, 0}));
    ExpectShares(asteroid->GetResourceYields(), {0.5, 0, 0.3, 0.4, 0.5});
    EXPECT_EQ(asteroid->State(), AsteroidState::Scanned);
    EXPECT_EQ(asteroid->Index(), 6);
    EXPECT_EQ(asteroid->AsteroidName().size(), 7u);
    EXPECT_TRUE(AsteroidNameHelper::IsUsed(scene, asteroid->AsteroidName()));
    EXPECT_GE(asteroid->ScaleFactor(), 1.375f);
    EXPECT_LE(asteroid->ScaleFactor(), 1.625f);
    EXPECT_GE(asteroid->Rotation(), 0.0f);
    EXPECT_LT(asteroid->Rotation(), 360.0f);
    // Without a template field the result is empty, so the caller has to choose a template for
    // such a record.
    EXPECT_EQ(Asteroid::SavedTemplateIndex("1,2,0#0.5,x#1#2"), std::nullopt);
}

TEST_F(AsteroidFixture, SavedScanLoadsAsScannedAndRegistersTheName) {
    std::vector<AsteroidState> seen;
    asteroid->OnStateChange.Subscribe([&](AsteroidState s) { seen.push_back(s); });
    // State 1 is a scan in progress. It loads as Scanned, and listeners hear that final state
    // once, without an event for the scan itself.
    asteroid->Load("0,0,0#1,0,0,0,0#0#1#9#N12Ab3C#10#0#1.5", 0);
    EXPECT_EQ(asteroid->State(), AsteroidState::Scanned);
    EXPECT_EQ(seen, (std::vector<AsteroidState>{AsteroidState::Scanned}));
    EXPECT_EQ(asteroid->Index(), 0);  // the saved index is not read
    EXPECT_TRUE(AsteroidNameHelper::IsUsed(scene, "N12Ab3C"));
}

TEST_F(AsteroidFixture, TooShortRecordThrowsAndChangesNothing) {
    asteroid->resourceYields = {1, 0, 0, 0, 0};
    try {
        // The number of fields is checked before anything is assigned, so the valid position at
        // the front of the record must not reach the asteroid.
        asteroid->Load("1,2,0#0.5,0.5#1", 2);
        FAIL() << "expected an error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("3 fields, needs at least 4"), std::string::npos) << e.what();
    }
    EXPECT_EQ(asteroid->gameObject().WorldPosition(), (Vec3{}));
    ExpectShares(asteroid->GetResourceYields(), {1, 0, 0, 0, 0});
    EXPECT_TRUE(asteroid->AsteroidName().empty());

    asteroid->Load("", 2);  // nothing saved: keeps the template values
    // Empty text returns without an error and before the passed index 2 is stored.
    EXPECT_EQ(asteroid->Index(), 0);
}

TEST_F(AsteroidFixture, UnknownSavedStateIsIgnoredWithAWarning) {
    // Unlike a record that is too short, a state number outside the known ones does not throw: the
    // asteroid keeps its state and the log gets a warning.
    asteroid->Load("0,0,0#1#0#7", 0);
    EXPECT_EQ(asteroid->State(), AsteroidState::Unscanned);
    EXPECT_TRUE(scene.log().Contains("unknown state 7"));
}

}  // namespace
}  // namespace drift
