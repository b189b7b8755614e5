// The statistics and achievements in the whole main scene: what the player does is counted where it
// happens, and a damaged statistic in the save costs nothing else.
#include <gtest/gtest.h>

#include "core/CurrencyController.h"
#include "field/Debris.h"
#include "field/DebrisManager.h"
#include "field/GameManager.h"
#include "field/MiningStation.h"
#include "field/Outpost.h"
#include "field/ScannerSweep.h"
#include "fleet/ShipManager.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Services.h"
#include "records/AchievementController.h"
#include "records/StatTracker.h"
#include "scene/MainScene.h"

namespace drift {
namespace {

// The steps build on one another and the counts carry over: asteroid 1 must be scanned before it
// is mined and built on, and the outpost must stand before a ship can be placed.
TEST(MainSceneRecords, EveryCountedActionRaisesItsStatistic) {
    Scene scene;
    BuildMainScene(scene);
    scene.Step(1 / 60.f);
    StatTracker* stats = StatTracker::Instance();
    GameManager* gm = scene.Instance<GameManager>();
    CurrencyController* ledger = CurrencyController::Instance();
    ASSERT_TRUE(stats && gm && ledger);
    auto stat = [&](const char* id) { return stats->GetStat(id); };

    // The count is read only after 16 seconds, which are enough for this scan to finish without a
    // hurry.
    gm->ScanAsteroid(gm->GetAsteroid(1));
    scene.Advance(16);
    EXPECT_EQ(stat("scans"), 1);

    ledger->AddCurrency(100, CurrencyType::Diamonds, false);
    gm->ScanAsteroid(gm->GetAsteroid(0));
    scene.Advance(1);
    // Hurried after one second, the second scan is counted three seconds later, well short of the
    // 16 allowed for the first.
    scene.Instance<ScannerSweep>()->Hurry();
    scene.Instance<ScannerSweep>()->Hurry();  // once per scan
    scene.Advance(3);
    EXPECT_EQ(stat("hurries"), 1);
    EXPECT_EQ(stat("scans"), 2);

    MiningStation* station = scene.Instance<MiningStation>();
    station->SetTarget(1);
    scene.Advance(1.5);
    // Three calls give two taps: the second follows at once and is dropped, the third comes 0.3 s
    // later and counts.
    station->Tap();
    station->Tap();  // inside the tap spacing: not a tap
    scene.Advance(0.3);
    station->Tap();
    EXPECT_EQ(stat("taps"), 2);

    ledger->EnsureGold(1e7);
    const double earned = stat("goldEarned");
    EXPECT_EQ(earned, ledger->totalGoldEver);
    gm->BuildOutpost(1);
    // Stops here if nothing was built, since the lines below use outpost 0 directly.
    ASSERT_EQ(gm->GetOutpostCount(), 1);
    EXPECT_EQ(stat("outposts"), 1);
    gm->GetOutpost(0)->Upgrade();
    EXPECT_EQ(stat("outpostUpgrades"), 1);

    ShipManager* ships = scene.Instance<ShipManager>();
    ships->Purchase(0);
    EXPECT_EQ(stat("shipsBought"), 1);
    // The target names the outpost and its slot 0, so it is set before the ship type is selected.
    ships->SetTarget(gm->GetOutpost(0), 0);
    ships->SelectShip(0);
    EXPECT_EQ(stat("shipsPlaced"), 1);
    // Only the sign is checked, so the prices of the outpost, its upgrade and the ship may change
    // freely.
    EXPECT_GT(stat("goldSpent"), 0);

    Debris* debris = scene.Instance<DebrisManager>()->CreateDebris(5, 0, {}, 0);
    scene.Step(1 / 60.f);
    // No frame passes between the two claims, so the second must be refused by the debris itself,
    // not by its removal from the scene.
    debris->Claim();
    debris->Claim();
    EXPECT_EQ(stat("debris"), 1);

    // Two scans earn the surveyor's first tier; one outpost is not yet the settler's two.
    AchievementController* achievements = AchievementController::Instance();
    EXPECT_TRUE(achievements->GetClaimable("surveyor"));
    EXPECT_FALSE(achievements->GetClaimable("settler"));
    EXPECT_TRUE(achievements->GetAchievementReady());
}

TEST(MainSceneRecords, StatisticThatIsNotANumberLoadsAsZeroAndNothingElseIsLost) {
    SaveData file;
    file.Set("gold", 500.0);
    file.Set("diamonds", 30.0);
    file.Set("stat_taps", std::string("many"));
    file.Set("stat_scans", 4.0);
    file.Set("stat_goldEarned", 900.0);
    file.Set("achsurveyor", int32_t(1));
    Scene scene;
    // The file must be in the store before the first frame, because that is when the save is
    // loaded.
    scene.services().memoryStore()->Files()["Drift1/saveData.txt"] = file;
    BuildMainScene(scene);
    scene.Step(1 / 60.f);

    StatTracker* stats = StatTracker::Instance();
    EXPECT_EQ(stats->GetStat("taps"), 0);
    EXPECT_TRUE(stats->HasStat("taps"));
    EXPECT_EQ(stats->GetStat("scans"), 4);
    EXPECT_EQ(stats->GetStat("goldEarned"), 900);
    EXPECT_EQ(AchievementController::Instance()->GetCurrentLevel("surveyor"), 1);
    // A new game starts with 10 gold and 10 diamonds, so 500 and 30 show that the load did not
    // fall back to defaults.
    EXPECT_EQ(CurrencyController::Instance()->CurrentGold(), 500);
    EXPECT_EQ(CurrencyController::Instance()->CurrentDiamonds(), 30);
    EXPECT_TRUE(scene.log().Contains("stat_taps"));

    // Quitting writes the save again, so the checks below read the rewritten file: taps now 0,
    // scans still 4.
    scene.Quit();
    const SaveData& saved = scene.services().memoryStore()->Files().at("Drift1/saveData.txt");
    EXPECT_EQ(saved.GetDouble("stat_taps"), 0);
    EXPECT_EQ(saved.GetDouble("stat_scans"), 4);
}

}  // namespace
}  // namespace drift
