#include <gtest/gtest.h>

#include <cmath>

#include "field/Bearing.h"
#include "field/Debris.h"
#include "field/DebrisManager.h"
#include "field/FieldFixture.h"
#include "field/FieldMultipliers.h"
#include "field/LaserLine.h"
#include "field/MiningShip.h"
#include "rewards/VIPManager.h"

namespace drift::test {
namespace {

constexpr double kFrame = FieldFixture::kFrame;
constexpr double kTolerance = 3 * kFrame;

double TurnSeconds(float fromHeading, Vec3 from, Vec3 to) {
    return std::fabs(mathf::DeltaAngle(fromHeading, BearingDegrees(from, to))) / 180.0;
}

struct ShipFixture : FieldFixture {
    Asteroid* asteroid = nullptr;
    BezierPoint* bay = nullptr;
    Outpost* outpost = nullptr;
    MiningShip* ship = nullptr;

    // One ship in slot 0: mining 2 t/s, flying 1 u/s, hold 4 t, efficiency 10.
    explicit ShipFixture(double cargoCapacity = 100, Asteroid::Shares yields = {1, 0, 0, 0, 0}) {
        int type = AddShipType(2, 1, 4, 10);
        asteroid = AddAsteroid({0, 0, 0}, yields);
        bay = AddBay({0, -10, 0}, {0, -8, 0});
        outpost = BuildOutpost(asteroid, bay, cargoCapacity, {type});
        ship = outpost->ships[0];
        ship->lateralSpeeds.fill(0);  // no sideways drift, so the times below are exact
    }
};

TEST(MiningShipTrip, TurnsFliesMinesReturnsAndUnloadsInTheExpectedTimes) {
    ShipFixture f;
    f.outpost->speedMult = 1.5;
    MiningShip& ship = *f.ship;
    ASSERT_EQ(ship.state, ShipState::ToMine);  // the spot is chosen at once
    Vec3 dock = ship.dockPos->WorldPosition();
    Vec3 spot = ship.miningPos->WorldPosition();
    double out = TurnSeconds(ship.dockPos->WorldRotation(), dock, spot) + Vec3::Distance(dock, spot) / (1 * 1.5);

    EXPECT_NEAR(f.RunUntil([&] { return ship.state == ShipState::Mining; }), out, kTolerance);
    EXPECT_NEAR(Vec3::Distance(ship.gameObject().WorldPosition(), spot), 0, 1e-4);
    EXPECT_TRUE(ship.laser->gameObject().activeSelf());

    EXPECT_NEAR(f.RunUntil([&] { return ship.state == ShipState::ToDock; }), 4.0 / 2.0, kTolerance);
    EXPECT_DOUBLE_EQ(ship.currentLoad.TotalMinerals(), 4);

    Vec3 here = ship.gameObject().WorldPosition();
    double back = TurnSeconds(ship.gameObject().WorldRotation(), here, dock) + Vec3::Distance(here, dock) / 1.5;
    EXPECT_NEAR(f.RunUntil([&] { return ship.state == ShipState::Docked; }), back, kTolerance);
    EXPECT_FLOAT_EQ(ship.gameObject().WorldRotation(), ship.dockPos->WorldRotation());

    EXPECT_NEAR(f.RunUntil([&] { return ship.state == ShipState::ToMine; }), 1.0, kTolerance);
    EXPECT_TRUE(ship.currentLoad.Empty());
    EXPECT_NEAR(f.outpost->cargo.TotalMinerals(), 4, 1e-9);
    EXPECT_TRUE(ship.Running());
}

// Ships map through their outpost's space, taken once a frame: a move and a turn of the outpost
// between frames must show in the very next step, as a walk up the parents sees them.
TEST(MiningShipTrip, AnOutpostMovedBetweenFramesIsFlownInAtOnce) {
    ShipFixture f;
    MiningShip& ship = *f.ship;
    ship.lateralSpeeds.fill(0.25f);  // drifts while mining, so the step writes its position too
    ASSERT_GT(f.RunUntil([&] { return ship.state == ShipState::Mining; }), 0);
    GameObject& outpost = f.outpost->gameObject();
    outpost.localPosition = {0.5f, -0.25f, 0};
    outpost.localRotation = 30;
    const Vec3 before = ship.gameObject().WorldPosition();
    f.scene.Step(float(kFrame));
    EXPECT_FLOAT_EQ(ship.gameObject().WorldRotation(), BearingDegrees(before, f.asteroid->Centre()));
    EXPECT_NEAR(Vec3::Distance(ship.gameObject().WorldPosition(), before), 0.25 * kFrame, 1e-5);
}

TEST(MiningShipTrip, HoldFillsByTheAsteroidSplitAndUnloadsItUnchanged) {
    ShipFixture f(100, {0.5, 0.5, 0, 0, 0});
    ASSERT_GT(f.RunUntil([&] { return f.ship->state == ShipState::ToDock; }), 0);
    Asteroid::Shares split = f.asteroid->GetMinedSplit(10);
    MineralLoad::Amounts hold = f.ship->currentLoad.GetLoad();
    // Only the last frame's common is cut to fit (one frame mines 2/60 t).
    EXPECT_NEAR(hold[0], 4 * split[0], 2.0 / 60);
    EXPECT_NEAR(hold[1], 4 * split[1], 2.0 / 60);
    EXPECT_GT(hold[1], 0);
    EXPECT_DOUBLE_EQ(f.ship->currentLoad.TotalMinerals(), 4);  // the last frame is cut to fit

    ASSERT_GT(f.RunUntil([&] { return f.ship->state == ShipState::ToMine; }), 0);
    MineralLoad::Amounts cargo = f.outpost->cargo.GetLoad();
    EXPECT_NEAR(cargo[0], hold[0], 1e-9);
    EXPECT_NEAR(cargo[1], hold[1], 1e-9);
}

TEST(MiningShipTrip, DockedShipKeepsItsLoadWhileTheOutpostHoldIsFull) {
    // Hold 1.5 t and a cargo ship that never arrives: the first 1.5 t leave on it, the next 1.5 t
    // fill the hold again, and the ship waits with the rest (less what overflowed the hold).
    ShipFixture f(1.5);
    f.outpost->SetCargoSpeed(0);
    ASSERT_GT(f.RunUntil([&] { return f.ship->state == ShipState::Docked; }), 0);
    f.scene.Advance(3.0);
    EXPECT_EQ(f.ship->state, ShipState::Docked);
    EXPECT_TRUE(f.outpost->cargo.Full());
    double waiting = f.ship->currentLoad.TotalMinerals();
    EXPECT_NEAR(waiting, 1.0, 4.0 / 60 * 2);
    f.scene.Advance(3.0);
    EXPECT_EQ(f.ship->currentLoad.TotalMinerals(), waiting);
    EXPECT_EQ(f.ship->state, ShipState::Docked);
}

TEST(MiningShipSlot, EmptyingTheSlotHidesAndStopsTheShipAtOnceDroppingItsHold) {
    ShipFixture f;
    ASSERT_GT(f.RunUntil([&] { return f.ship->currentLoad.TotalMinerals() > 1; }), 0);
    f.outpost->SetShip(0, -1);
    EXPECT_FALSE(f.ship->gameObject().activeSelf());
    EXPECT_FALSE(f.ship->Running());
    EXPECT_TRUE(f.ship->currentLoad.Empty());
    EXPECT_EQ(f.ship->gameObject().WorldPosition(), f.ship->dockPos->WorldPosition());
    f.scene.Advance(10);
    EXPECT_TRUE(f.outpost->cargo.Empty());
    EXPECT_FALSE(f.outpost->GetCurrentlyMining());

    f.outpost->SetShip(0, 0);  // a ship again: a fresh trip from the dock
    EXPECT_TRUE(f.ship->gameObject().activeSelf());
    EXPECT_TRUE(f.ship->Running());
    EXPECT_EQ(f.ship->state, ShipState::ToMine);
}

TEST(MiningShipStats, UpgradeEventReReadsOnlyThatShipType) {
    ShipFixture f;
    int other = f.AddShipType(1, 1, 1, 1);
    f.catalogue->shipTemplates[0].capacity = 8;
    f.catalogue->shipTemplates[0].miningSpeed = 3;
    f.catalogue->Statics().OnShipUpgrade.Raise(other);
    EXPECT_DOUBLE_EQ(f.ship->currentLoad.maxCapacity, 4);
    f.catalogue->Statics().OnShipUpgrade.Raise(0);
    EXPECT_DOUBLE_EQ(f.ship->currentLoad.maxCapacity, 8);
    EXPECT_DOUBLE_EQ(f.ship->miningSpeed, 3);
}

TEST(MiningShipStats, EstimateUsesOutpostAndFieldMultipliers) {
    ShipFixture f(100, {0.5, 0.5, 0, 0, 0});
    f.outpost->mineSpeedMult = 2;
    f.outpost->efficiencyMult = 1.5;
    FieldMultipliers::Of(f.scene).globalMineSpeedMult = 3;
    FieldMultipliers::Of(f.scene).efficiencyMult = 2;
    // 0.5 x (2 x 2 x 3) x sum(share x value), at efficiency 10 x 2 x 1.5.
    Asteroid::Shares split = f.asteroid->GetMinedSplit(30);
    EXPECT_NEAR(f.ship->GetGPS(), 0.5 * 12 * (split[0] + 4 * split[1]), 1e-9);
    EXPECT_NEAR(f.ship->GetMiningPercent(), 2.0 / 3.0, 1e-12);  // hold 4 / 2 t/s = 2

    MiningShip loose;  // no asteroid: the mining speed stands in
    loose.miningSpeed = 7;
    EXPECT_EQ(loose.GetGPS(), 7);
}

TEST(MiningShipDebris, MiningShedsDebrisWorthMinutesOfIncomeAndRestartsTheCooldown) {
    ShipFixture f;
    f.ship->currentLoad.SetCapacity(1e12);  // mines for ever
    f.scene.CreateObject("Debris")->AddComponent<DebrisManager>()->debrisTemplates.resize(1);
    VIPCategoryTemplate debrisMinutes;
    debrisMinutes.category = VIPCategory::Debris;
    debrisMinutes.values = {2, 4};
    f.scene.CreateObject("VIP")->AddComponent<VIPManager>()->SetTemplates({debrisMinutes});

    // Ready after 15-60 s, then a 1 in 100 chance each second.
    ASSERT_GT(f.RunUntil([&] { return f.scene.FindObjectOfType<Debris>() != nullptr; }, 3000), 15);
    Debris* piece = f.scene.FindObjectOfType<Debris>();
    EXPECT_EQ(f.ship->state, ShipState::Mining);
    EXPECT_DOUBLE_EQ(piece->goldYield, f.ship->GetGPS() * 2 * 60);
    EXPECT_GE(piece->diamondYield, 0);
    EXPECT_LE(piece->diamondYield, 5);
    EXPECT_EQ(piece->diamondYield, std::floor(piece->diamondYield));
    EXPECT_GE(f.asteroid->debrisCooldown, 59);
}

}  // namespace
}  // namespace drift::test
