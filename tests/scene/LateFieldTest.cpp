#include "scene/LateField.h"

#include <gtest/gtest.h>

#include <memory>

#include "console/ProgramServices.h"
#include "core/CurrencyController.h"
#include "core/SaveManager.h"
#include "field/Asteroid.h"
#include "field/GameManager.h"
#include "field/MiningShip.h"
#include "field/Outpost.h"
#include "fleet/ResearchManager.h"
#include "fleet/ShipManager.h"
#include "scene/MainScene.h"
#include "support/TempDir.h"

namespace drift::test {
namespace {

// The main scene over the real file store in `folder`, started (its save or defaults loaded).
std::unique_ptr<Scene> SceneOver(const TempDir& folder, uint64_t seed) {
    std::string warning;
    auto scene = std::make_unique<Scene>(seed);
    scene->SetServices(ProgramServices::Make(folder.path(), std::make_unique<ManualClock>(), std::make_unique<ManualClock>(), warning));
    BuildMainScene(*scene);
    scene->Step(0);
    return scene;
}

// One late field for the suite (each test case runs in a process of its own under CTest, and building
// the field takes seconds in a debug build, so the cases are few).
class LateFieldTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ = new TempDir();
        scene_ = SceneOver(*folder_, 1).release();
        LateField::Populate(*scene_);
    }
    static void TearDownTestSuite() {
        delete scene_;
        delete folder_;
    }
    void SetUp() override { scene_->MakeActive(); }

    static Scene* scene_;
    static TempDir* folder_;
};
Scene* LateFieldTest::scene_ = nullptr;
TempDir* LateFieldTest::folder_ = nullptr;

TEST_F(LateFieldTest, HoldsTheBenchmarkFieldWithEveryShipWorkingAndCargoPaying) {
    GameManager& game = *GameManager::Instance();
    ShipManager& fleet = *ShipManager::Instance();
    ASSERT_EQ(game.AsteroidCount(), 150);
    ASSERT_EQ(game.GetOutpostCount(), 60);
    int built = 0;
    for (Asteroid* a : game.asteroids) {
        EXPECT_NE(a->State(), AsteroidState::Unscanned) << a->Index();
        built += a->State() == AsteroidState::OutpostBuilt;
    }
    EXPECT_EQ(built, 60);
    for (int t = 0; t < fleet.TotalShips(); ++t) EXPECT_EQ(fleet.Level(t), LateFieldOptions{}.shipLevel - t);

    int k = 0, states[4] = {};
    for (Outpost* o : game.outposts) {
        EXPECT_EQ(o->Level(), Outpost::maxLevel);
        for (int slot = 0; slot < Outpost::kShipSlots; ++slot, ++k) {
            EXPECT_EQ(o->GetShipAtIndex(slot), k % fleet.TotalShips());
            ++states[int(o->ships[size_t(slot)]->state)];
        }
    }
    EXPECT_EQ(LateField::RunningShips(*scene_), 720);
    // Ships are spread over their trip loop, not parked waiting for a full hold to leave.
    for (int s = 0; s < 4; ++s) EXPECT_GT(states[s], 0) << "no ship in state " << s;
    EXPECT_GT(states[int(ShipState::Mining)], 200);
    EXPECT_GT(LateField::CargoRunsUnderWay(*scene_), 10);

    // And it keeps paying.
    CurrencyController& ledger = *CurrencyController::Instance();
    const double before = ledger.totalGoldEver;
    int deliveries = 0;
    std::vector<std::unique_ptr<ScopedSubscription<const MineralLoad::Amounts&>>> subscriptions;
    for (Outpost* o : GameManager::Instance()->outposts) {
        subscriptions.push_back(std::make_unique<ScopedSubscription<const MineralLoad::Amounts&>>());
        subscriptions.back()->Bind(o->OnCargoDelivered, [&](const MineralLoad::Amounts&) { ++deliveries; });
    }
    scene_->Advance(5);
    EXPECT_GT(deliveries, 10);
    EXPECT_GT(ledger.totalGoldEver, before);
}

TEST_F(LateFieldTest, ComesBackWholeFromItsSaveFile) {
    ASSERT_TRUE(scene_->Instance<SaveManager>()->Save());
    std::vector<std::string> asteroids, outposts, ships;
    for (Asteroid* a : GameManager::Instance()->asteroids) asteroids.push_back(a->Save());
    for (Outpost* o : GameManager::Instance()->outposts) outposts.push_back(o->Save());
    for (int t = 0; t < ShipManager::Instance()->TotalShips(); ++t) ships.push_back(ShipManager::Instance()->SaveShip(t));

    // As a new process would: the first one has let go of the data folder.
    scene_->services().folderLock.reset();
    std::unique_ptr<Scene> loaded = SceneOver(*folder_, 2);
    GameManager& game = *GameManager::Instance();
    ASSERT_EQ(game.AsteroidCount(), 150);
    ASSERT_EQ(game.GetOutpostCount(), 60);
    for (int i = 0; i < 150; ++i) EXPECT_EQ(game.asteroids[size_t(i)]->Save(), asteroids[size_t(i)]);
    for (int i = 0; i < 60; ++i) EXPECT_EQ(game.outposts[size_t(i)]->Save(), outposts[size_t(i)]);
    for (int t = 0; t < int(ships.size()); ++t) EXPECT_EQ(ShipManager::Instance()->SaveShip(t), ships[size_t(t)]);
    loaded.reset();
}

// The researched hold and engines are research levels, which the save keeps: the field loaded from
// its save file is the benchmarks' field in what sets its pace.
TEST_F(LateFieldTest, ComesBackWithItsResearchedCargo) {
    GameManager& game = *GameManager::Instance();
    const ResearchManager& research = *ResearchManager::Instance();
    const double capacity = game.cargoCapacity, speed = game.cargoSpeed;
    for (const ResearchItem& item : research.researchItems) {
        if (item.researchType == ResearchType::CargoCap) {
            EXPECT_EQ(capacity, item.GetMagnitude());
        }
        if (item.researchType == ResearchType::CargoSpeed) {
            EXPECT_EQ(speed, item.GetMagnitude());
        }
    }
    EXPECT_GT(capacity, 1e7);  // the hold's last level, far above the first one's 50 t
    EXPECT_GT(speed, 5);
    std::vector<double> holds;
    std::vector<float> cargoSpeeds;
    for (Outpost* o : game.outposts) {
        EXPECT_EQ(o->cargo.maxCapacity, capacity);
        holds.push_back(o->cargo.maxCapacity);
        cargoSpeeds.push_back(o->cargoSpeed);
    }
    const int running = LateField::RunningShips(*scene_);
    ASSERT_TRUE(scene_->Instance<SaveManager>()->Save());

    scene_->services().folderLock.reset();
    std::unique_ptr<Scene> loaded = SceneOver(*folder_, 2);
    GameManager& again = *GameManager::Instance();
    EXPECT_EQ(again.cargoCapacity, capacity);
    EXPECT_EQ(again.cargoSpeed, speed);
    ASSERT_EQ(again.GetOutpostCount(), int(holds.size()));
    for (size_t i = 0; i < holds.size(); ++i) {
        EXPECT_EQ(again.outposts[i]->cargo.maxCapacity, holds[i]) << "outpost " << i;
        EXPECT_EQ(again.outposts[i]->cargoSpeed, cargoSpeeds[i]) << "outpost " << i;
    }
    loaded->Advance(1);
    EXPECT_EQ(LateField::RunningShips(*loaded), running);
    loaded.reset();
}

TEST(LateFieldOptions, MoreOutpostsThanAsteroidsAreRefused) {
    Scene scene;
    BuildMainScene(scene);
    scene.Step(0);
    LateFieldOptions options;
    options.asteroids = 10;
    options.outposts = 11;
    EXPECT_THROW(LateField::Populate(scene, options), std::runtime_error);
    EXPECT_EQ(GameManager::Instance()->GetOutpostCount(), 0);
}

// Sixty seconds of the benchmarks' late field, built as the benchmarks build it, step by step. The
// figures were measured on the simulation as it was before the work on its speed (cached world
// transforms, remembered mineral splits, one laser pulse a frame), with this late field: speed work
// must leave every bit of them as it was.
struct SixtySecondFigures {
    double gold, goldEver, cargo, shipX, shipY, headings, shipLoads;
    int mining;
};
// Measured in a release build of the code before the speed work (same late field, then 3600 frames).
constexpr SixtySecondFigures kMeasuredBeforeTheSpeedWork = {
    0x1.0002c878243f8p+38,   // gold, 274889580041.06201
    0x1.0002c878243f8p+38,   // gold ever
    0x1.6ed190fa85b55p+29,   // tons in the outposts' holds, 769274399.31528723
    0x1.a447e5b67p+11,       // sum of the ships' x, 3362.2467910945415
    -0x1.397abe1058p+12,     // sum of the ships' y, -5015.6714023053646
    -0x1.41c1182a56p+16,     // sum of the ships' headings, -82369.09439599514
    0x1.09b9ac514f511p+30,   // tons in the ships' holds, 1114532628.3274577
    516,                     // ships mining
};

TEST(LateFieldPlay, SixtySecondsGiveTheFiguresMeasuredBeforeTheSpeedWork) {
    auto scene = std::make_unique<Scene>(1);
    BuildMainScene(*scene);
    scene->Step(0);
    LateField::Populate(*scene);
    for (int frame = 0; frame < 3600; ++frame) scene->Step(1.0f / 60.0f);
    Scene::ActiveScope active(*scene);
    const CurrencyController& ledger = *CurrencyController::Instance();
    double cargo = 0, x = 0, y = 0, heading = 0, load = 0;
    int mining = 0;
    for (Outpost* o : GameManager::Instance()->outposts) {
        cargo += o->cargo.TotalMinerals();
        for (MiningShip* ship : o->ships) {
            const Vec3 p = ship->gameObject().WorldPosition();
            x += p.x;
            y += p.y;
            heading += ship->gameObject().WorldRotation();
            load += ship->currentLoad.TotalMinerals();
            mining += ship->state == ShipState::Mining;
        }
    }
    EXPECT_EQ(ledger.GetCurrency(CurrencyType::Gold), kMeasuredBeforeTheSpeedWork.gold);
    EXPECT_EQ(ledger.totalGoldEver, kMeasuredBeforeTheSpeedWork.goldEver);
    EXPECT_EQ(cargo, kMeasuredBeforeTheSpeedWork.cargo);
    EXPECT_EQ(x, kMeasuredBeforeTheSpeedWork.shipX);
    EXPECT_EQ(y, kMeasuredBeforeTheSpeedWork.shipY);
    EXPECT_EQ(heading, kMeasuredBeforeTheSpeedWork.headings);
    EXPECT_EQ(load, kMeasuredBeforeTheSpeedWork.shipLoads);
    EXPECT_EQ(mining, kMeasuredBeforeTheSpeedWork.mining);
}

}  // namespace
}  // namespace drift::test
