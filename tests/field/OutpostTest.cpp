/*
 * Checks an outpost inside a small live scene: cargo flights to the station bay, upgrades,
 * augments, income estimates and the save text. Each test builds a fresh fixture around one
 * outpost, drives it by direct calls, field writes or raised events, and reads the result from the
 * outpost or the gold ledger. Cargo flights need scene steps, because a full hold leaves and is
 * paid for during a step; upgrades, augments, estimates and saves are checked right after the
 * call. Tests that call Load place another outpost on the last of five asteroids and compare its
 * Save text with what went in.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "field/FieldFixture.h"
#include "field/FieldMultipliers.h"
#include "field/GameManagerStatics.h"
#include "field/MiningShip.h"
#include "rewards/AugmentManager.h"

namespace drift::test {
namespace {

constexpr float kFrame = FieldFixture::kFrame;

// The bay's handle lies 1.5 units above the bay, on the line towards the outpost, so it does not
// bend the route. The default hold of 5 is small enough for one AddMinerals call to fill it.
struct OutpostFixture : FieldFixture {
    Asteroid* asteroid = nullptr;
    BezierPoint* bay = nullptr;
    Outpost* outpost = nullptr;

    // A straight route from the outpost (at the origin) 10 units down to the station bay.
    explicit OutpostFixture(double cargoCapacity = 5, std::vector<int> slots = {}) {
        asteroid = AddAsteroid({0, 0, 0});
        bay = AddBay({0, -10, 0}, {0, -8.5f, 0});
        outpost = BuildOutpost(asteroid, bay, cargoCapacity, std::move(slots));
    }
};

// ---- Cargo run ----------------------------------------------------------------------------------

TEST(OutpostCargoRun, FullHoldIsCarriedAlongTheRouteAndPaidByTierTimesIncome) {
    OutpostFixture f;
    f.scene.Step(kFrame);
    FieldMultipliers::Of(f.scene).boostMultiplier = 2;
    FieldMultipliers::Of(f.scene).cargoShipSpeedMult = 2.5;
    // The hold counts the sum over all tiers, so one unit of each reaches the capacity of 5
    // exactly, and exactly full is enough to launch.
    f.outpost->cargo.AddMinerals(1, 1, 1, 1, 1);
    ASSERT_TRUE(f.outpost->cargo.Full());

    f.scene.Step(kFrame);
    EXPECT_TRUE(f.outpost->cargo.Empty());  // taken at once; ships may unload again
    EXPECT_TRUE(f.outpost->cargoShip->activeSelf());
    // 10 units at 2 x 2.5 per second.
    double arrival = f.RunUntil([&] { return f.ledger->totalGold > 0; });
    // The boost raises the pay but not the flight speed: 10 / (2 x 2.5) gives 2 s, where a boosted
    // ship would need only 1 s. Three frames of slack absorb the rounding of launch and arrival to
    // whole steps.
    EXPECT_NEAR(arrival, 2.0, 3 * kFrame);
    // Each tier is worth four times the one before it, so one unit of each makes 341 gold, which
    // the boost of 2 turns into 682.
    EXPECT_DOUBLE_EQ(f.ledger->totalGold, (1 + 4 + 16 + 64 + 256) * 2.0);
    EXPECT_FALSE(f.outpost->cargoShip->activeSelf());

    f.outpost->cargo.AddMinerals(5, 0, 0, 0, 0);  // the next run starts on the next full hold
    f.scene.Step(kFrame);
    EXPECT_TRUE(f.outpost->Delivering());
}

TEST(OutpostCargoRun, RouteWhoseEndsCoincidePaysAtOnce) {
    OutpostFixture f;
    // The bay moves after the outpost was built, so this holds only if the route is worked out
    // later than construction.
    f.bay->gameObject().localPosition = {0, 0, 0};
    f.scene.Step(kFrame);
    f.outpost->cargo.AddMinerals(5, 0, 0, 0, 0);
    f.scene.Step(kFrame);
    // Launch and payment fall in the same step. With the multipliers left alone, five units of the
    // first tier pay 1 gold each.
    EXPECT_DOUBLE_EQ(f.ledger->totalGold, 5);
}

TEST(OutpostCargoRun, FollowsResearchEventsOnlyWhileEnabled) {
    OutpostFixture f;
    auto& statics = f.scene.Statics<GameManagerStatics>();
    // No step comes before the events, so the outpost must already be subscribed once the fixture
    // has built it.
    statics.OnCargoCapacityChange.Raise(40);
    statics.OnCargoSpeedChange.Raise(3.5f);
    EXPECT_DOUBLE_EQ(f.outpost->cargo.maxCapacity, 40);
    EXPECT_FLOAT_EQ(f.outpost->cargoSpeed, 3.5f);
    // Deactivating the object ends the subscription, so the later 80 is not seen and the capacity
    // keeps the last value received, 40.
    f.outpost->gameObject().SetActive(false);
    statics.OnCargoCapacityChange.Raise(80);
    EXPECT_DOUBLE_EQ(f.outpost->cargo.maxCapacity, 40);
}

// ---- Upgrades -----------------------------------------------------------------------------------

struct CostCase {
    int index;
    int level;
    double cost;  // of the upgrade to level + 1
};

// The figures follow 100 x 2^level x 3^index, taken at the level being bought. Index 0 at level 10
// buys level 11, 100 x 2048 = 204800; index 2 at level 0 costs 100 x 2 x 9 = 1800.
TEST(OutpostUpgrade, CostDoublesPerLevelAndTriplesPerOutpost) {
    OutpostFixture f;
    for (CostCase c : {CostCase{0, 0, 200}, CostCase{0, 1, 400}, CostCase{0, 10, 204800}, CostCase{2, 0, 1800}}) {
        f.outpost->index = c.index;
        f.outpost->SetUpgradeLevel(c.level);
        EXPECT_DOUBLE_EQ(f.outpost->GetUpgradeCost(), c.cost) << "outpost " << c.index << " level " << c.level;
    }
    // OutpostCost prices the level it is given, while GetUpgradeCost looks one level ahead; that
    // is why level 0 costs 100 here and the first upgrade 200.
    EXPECT_DOUBLE_EQ(Outpost::OutpostCost(0, 0), 100);
}

// Tests both sides of the limit, as the first upgrade costs 200. With 199 neither level nor gold
// may change; with exactly 200 the purchase goes through and leaves zero.
TEST(OutpostUpgrade, PaysWhenGoldCoversTheCostAndRefusesOtherwise) {
    OutpostFixture f;
    f.ledger->totalGold = 199;
    f.outpost->Upgrade();
    EXPECT_EQ(f.outpost->Level(), 0);
    EXPECT_DOUBLE_EQ(f.ledger->totalGold, 199);
    f.ledger->totalGold = 200;
    f.outpost->Upgrade();
    EXPECT_EQ(f.outpost->Level(), 1);
    EXPECT_DOUBLE_EQ(f.ledger->totalGold, 0);
}

// ---- Augments -----------------------------------------------------------------------------------

TEST(OutpostAugments, SlotsAvailableGrowEveryTwoLevelsUpToFive) {
    OutpostFixture f;
    // The table is 1 + level / 2 in whole numbers, capped at 5: level 7 gives 4, level 8 gives 5,
    // and level 11 stays at 5 although the division alone would give 6.
    const int expected[12] = {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 5, 5};
    for (int level = 0; level <= 11; ++level) {
        f.outpost->SetUpgradeLevel(level);
        EXPECT_EQ(f.outpost->AugmentsAvailable(), expected[level]) << "level " << level;
    }
}

TEST(OutpostAugments, TwoCapacityAugmentsOfTenGrowEveryHoldByTwentyPercentAtOnce) {
    OutpostFixture f;
    auto* kinds = f.scene.CreateObject("Augments")->AddComponent<AugmentManager>();
    // Two kinds share the Capacity effect on purpose. The expected 1.2 comes from the first one's
    // common value of 10, so the first match has to win and the 99 must never enter the sum.
    kinds->SetTemplates({{AugmentEffect::Capacity, {10, 20, 30, 40, 50}}, {AugmentEffect::Capacity, {99}}});
    int type = f.AddShipType(1, 1, 10, 10);
    f.outpost->SetShip(0, type);
    f.outpost->SetShip(3, type);

    // The ships are already fitted, so setting an augment must also resize existing holds.
    // Percentages add up rather than compound: 10 + 10 gives 1.2, not 1.21, and a hold of 10
    // becomes 12.
    f.outpost->SetAugment(0, {AugmentEffect::Capacity, Tier::Common});
    f.outpost->SetAugment(4, {AugmentEffect::Capacity, Tier::Common});
    EXPECT_NEAR(f.outpost->capacityMult, 1.2, 1e-12);
    EXPECT_NEAR(f.outpost->ships[0]->currentLoad.maxCapacity, 12, 1e-9);
    EXPECT_NEAR(f.outpost->ships[3]->currentLoad.maxCapacity, 12, 1e-9);
    EXPECT_DOUBLE_EQ(f.outpost->mineSpeedMult, 1);

    // Only the augment in slot 4 remains, so the factor falls to 1.1 and the hold to 11. Slots run
    // from 0 to 4; setting slot 7 is ignored and reading it gives null.
    f.outpost->RemoveAugment(0);
    f.outpost->SetAugment(7, {AugmentEffect::Capacity, Tier::Legendary});  // no such slot
    EXPECT_NEAR(f.outpost->ships[0]->currentLoad.maxCapacity, 11, 1e-9);
    EXPECT_EQ(f.outpost->GetAugment(0), nullptr);
    EXPECT_EQ(f.outpost->GetAugment(7), nullptr);
}

// The scene has no AugmentManager here. An augment can still be fitted, but it adds nothing and
// the multiplier stays at its neutral 1.
TEST(OutpostAugments, WithoutAugmentKindsMagnitudesAreZero) {
    OutpostFixture f;
    f.outpost->SetAugment(0, {AugmentEffect::FlySpeed, Tier::Epic});
    EXPECT_DOUBLE_EQ(f.outpost->speedMult, 1);
}

// ---- Estimates ----------------------------------------------------------------------------------

TEST(OutpostEstimate, HoldFillingFasterThanTheCargoShipFliesThrottlesTheEstimate) {
    // Two ships of 5 t/s: 0.5 x 10 = 5 t/s mined, so a 25 t hold fills in 5 s; each ship estimates
    // 0.5 x 5 x 1 (all common) = 2.5 gold per second.
    struct Case {
        float route;
        double expected;
    };
    // The cargo ship flies 2 units per second and the hold fills in 5 s. A route of 20 takes 10 s,
    // so half the income gets through: 2.5. A route of 10 takes exactly 5 s and 8 takes 4 s;
    // neither limits the flow, and a faster trip never lifts the estimate above the 5 that is
    // mined.
    for (Case c : {Case{20, 2.5}, Case{10, 5}, Case{8, 5}}) {
        OutpostFixture f(25);
        int type = f.AddShipType(5, 1, 10, 10);
        f.outpost->SetShip(0, type);
        f.outpost->SetShip(1, type);
        // Overrides the fixture's 10-unit route. No step follows, so the estimate reads this value
        // as written.
        f.outpost->totalDistance = c.route;
        EXPECT_DOUBLE_EQ(f.outpost->GetTotalMinedPerSecond(), 5);
        EXPECT_DOUBLE_EQ(f.outpost->GetGoldPerSecond(), 5);
        EXPECT_DOUBLE_EQ(f.outpost->GetTotalGoldPerSecond(), c.expected) << "route " << c.route;
    }
}

// ---- Save text ----------------------------------------------------------------------------------

struct SavedOutpostFixture : OutpostFixture {
    // Together with the base fixture's asteroid this gives asteroid indices 0 to 4 and ship types
    // 0 to 3, the ranges the records below are checked against.
    SavedOutpostFixture() {
        for (int i = 0; i < 4; ++i) AddShipType(1, 1, 10, 10);
        for (int i = 0; i < 4; ++i) AddAsteroid({float(10 + i), 0, 0});
    }
    // Returns an outpost that has not been loaded, on asteroid 4 rather than on the one the base
    // fixture's outpost occupies.
    Outpost* NewOutpost() {
        return scene.Instantiate(OutpostPrefab::Build, field->asteroids[4]->outpostAnchor)->GetComponent<Outpost>();
    }
};

// Fields are split by ^: asteroid index, level, name, twelve ship types with -1 for an empty slot,
// then five augment slots split by #. A filled augment slot is effect~tier, so 0~2 is a rare
// MineSpeed.
constexpr const char* kSaved = "4^2^Outpost #2^3,0,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1^0~2####";

TEST(OutpostSave, SaveTextRoundTrips) {
    SavedOutpostFixture f;
    Outpost* o = f.NewOutpost();
    o->Load(kSaved, 1, 50, f.bay);
    EXPECT_EQ(o->AsteroidIndex(), 4);
    EXPECT_EQ(o->asteroid, f.field->asteroids[4]);
    EXPECT_EQ(o->Level(), 2);
    EXPECT_EQ(o->OutpostName(), "Outpost #2");
    EXPECT_EQ(o->GetShipAtIndex(0), 3);
    EXPECT_EQ(o->GetShipAtIndex(1), 0);
    // Twelve slots end at index 11; an index past them reads as empty instead of failing.
    EXPECT_EQ(o->GetShipAtIndex(12), -1);
    ASSERT_NE(o->GetAugment(0), nullptr);
    EXPECT_EQ(*o->GetAugment(0), (Augment{AugmentEffect::MineSpeed, Tier::Rare}));
    EXPECT_DOUBLE_EQ(o->cargo.maxCapacity, 50);
    EXPECT_EQ(o->Save(), kSaved);

    o->SetupMiningShips(MiningShipPrefab::Build);
    // Slot 0 holds ship type 3 and slot 2 holds -1, and only an occupied slot shows its ship.
    EXPECT_TRUE(o->ships[0]->gameObject().activeSelf());
    EXPECT_FALSE(o->ships[2]->gameObject().activeSelf());
    EXPECT_EQ(f.field->asteroids[4]->gameObject().Find("MiningPoint12") != nullptr, true);
}

TEST(OutpostSave, BadRecordsFailWithAReasonAndChangeNothing) {
    struct Case {
        std::string text;
        std::string reason;
    };
    const Case cases[] = {
        {"x^2^Outpost #2^3", "asteroid index \"x\""},
        {"9^2^Outpost #2^3", "asteroid 9 is not in the field"},
        {"4^2^Outpost #2", "3 fields"},
    };
    // A good record is loaded first so that there is state to lose. The bad call also passes
    // capacity 25 instead of 50, so a Load that applied anything before throwing would show up in
    // the text or in the hold.
    for (const Case& c : cases) {
        SavedOutpostFixture f;
        Outpost* o = f.NewOutpost();
        o->Load(kSaved, 1, 50, f.bay);
        try {
            o->Load(c.text, 3, 25, f.bay);
            ADD_FAILURE() << "loaded " << c.text;
        } catch (const SaveFormatError& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
        EXPECT_EQ(o->Save(), kSaved) << c.text;
        EXPECT_DOUBLE_EQ(o->cargo.maxCapacity, 50);
    }
}

// What can be mended is: the outpost loads with its other values and each repair is described.
TEST(OutpostSave, MendableRecordsLoadWithTheirRepairsDescribed) {
    struct Case {
        std::string text;
        std::string loaded;
        std::string repair;
    };
    // Repairs by kind: surplus ships are cut to twelve, a level is clamped to 0 to 11, an
    // unreadable level becomes 0, and a ship type outside the catalogue empties its slot. An
    // unreadable slot value becomes 0 instead, which is a ship type.
    const Case cases[] = {
        {"4^2^Outpost #2^3,0,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1^", "4^2^Outpost #2^3,0,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1^####",
         "13 ships"},
        {"4^two^Outpost #2^3", "4^0^Outpost #2^3,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1^####", "level \"two\""},
        {"4^2^Outpost #2^9,3", "4^2^Outpost #2^-1,3,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1^####", "ship 9, which is not in the catalogue"},
        {"4^2^Outpost #2^-2", "4^2^Outpost #2^-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1^####", "ship -2"},
        {"4^2147483647^Outpost #2^3", "4^11^Outpost #2^3,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1^####", "level 2147483647"},
        {"4^-2147483648^Outpost #2^3", "4^0^Outpost #2^3,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1^####", "level -2147483648"},
        {"4^2^Outpost #2^x", "4^2^Outpost #2^0,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1^####", "slot 0 value \"x\""},
    };
    for (const Case& c : cases) {
        SavedOutpostFixture f;
        Outpost* o = f.NewOutpost();
        std::vector<std::string> repairs;
        o->Load(c.text, 3, 25, f.bay, &repairs);
        EXPECT_EQ(o->Save(), c.loaded) << c.text;
        // Exactly one repair is expected, so padding a short ship list with -1 and leaving out the
        // augment field must not be reported. The second argument of Load supplies the record
        // number in the message.
        ASSERT_EQ(repairs.size(), 1u) << c.text;
        EXPECT_NE(repairs[0].find("Outpost record 3: "), std::string::npos) << repairs[0];
        EXPECT_NE(repairs[0].find(c.repair), std::string::npos) << repairs[0];
    }
}

// Four fields are a complete record. The augment fitted before Load stays in slot 2 and is written
// as 3~3, Efficiency at Epic, between the empty slots.
TEST(OutpostSave, RecordWithoutAugmentFieldKeepsTheFittedAugments) {
    SavedOutpostFixture f;
    Outpost* o = f.NewOutpost();
    o->SetAugment(2, {AugmentEffect::Efficiency, Tier::Epic});
    o->Load("1^0^Outpost #1^-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1", 0, 25, f.bay);
    EXPECT_EQ(o->Save(), "1^0^Outpost #1^-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1^##3~3##");
}

TEST(OutpostSave, AugmentTextIgnoresPartsBeyondTheFifthAndReadsJunkAsCommonMineSpeed) {
    OutpostFixture f;
    // Seven parts go in and the last two are dropped. The unreadable third part still fills its
    // slot, as 0~0, so the parts after it keep their positions.
    f.outpost->LoadAugments("0~0#1~1#junk#3~3#2~4#3~4#1~1");
    EXPECT_EQ(f.outpost->SaveAugments(), "0~0#1~1#0~0#3~3#2~4");
    f.outpost->LoadAugments("");
    EXPECT_EQ(f.outpost->SaveAugments(), "####");
}

}  // namespace
}  // namespace drift::test
