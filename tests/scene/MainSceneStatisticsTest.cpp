// The gold per second history in the whole main scene: sampled from the field's income once a
// minute of play, kept across a save, started empty by an older save, and a damaged history costs
// nothing else.
#include <gtest/gtest.h>

#include "core/CurrencyController.h"
#include "field/GameManager.h"
#include "field/Outpost.h"
#include "fleet/ShipManager.h"
#include "platform/services/Services.h"
#include "records/IncomeHistory.h"
#include "records/StatTracker.h"
#include "scene/MainScene.h"

namespace drift {
namespace {

const std::string kFile = "Drift1/saveData.txt";

// A field earning gold: one outpost on the nearest rock with a ship in its first slot.
void BuildEarningField(Scene& scene) {
    GameManager* gm = scene.Instance<GameManager>();
    CurrencyController::Instance()->EnsureGold(1e7);
    gm->ScanAsteroid(gm->GetAsteroid(1));
    scene.Advance(16);
    gm->BuildOutpost(1);
    ShipManager* ships = scene.Instance<ShipManager>();
    ships->Purchase(0);
    ships->SetTarget(gm->GetOutpost(0), 0);
    ships->SelectShip(0);
}

TEST(MainSceneStatistics, AMinuteOfPlaySamplesTheFieldsIncomeAndTheSaveKeepsIt) {
    std::map<std::string, SaveData> files;
    std::deque<double> taken;
    {
        Scene scene;
        BuildMainScene(scene);
        scene.Step(1 / 60.f);
        IncomeHistory* history = IncomeHistory::Instance();
        ASSERT_TRUE(history);
        EXPECT_TRUE(history->Samples().empty());
        BuildEarningField(scene);
        const size_t before = history->Samples().size();  // the field took 16 s to scan
        scene.Advance(60);
        ASSERT_EQ(history->Samples().size(), before + 1);
        EXPECT_GT(history->Samples().back(), 0);
        EXPECT_EQ(history->Samples().back(), scene.Instance<GameManager>()->GetTotalGPS());
        scene.Advance(125);
        EXPECT_EQ(history->Samples().size(), before + 3);
        taken = history->Samples();
        scene.Quit();
        files = scene.services().memoryStore()->Files();
    }
    ASSERT_TRUE(files.at(kFile).HasTag(IncomeHistory::kSamplesTag));
    Scene again;
    again.services().memoryStore()->Files() = files;
    BuildMainScene(again);
    again.Step(1 / 60.f);
    EXPECT_EQ(IncomeHistory::Instance()->Samples(), taken);
    EXPECT_FALSE(again.log().Contains("Damaged save"));
}

TEST(MainSceneStatistics, AnOlderSaveStartsAnEmptyHistoryAndADamagedOneLosesNothingElse) {
    for (const bool damaged : {false, true}) {
        SCOPED_TRACE(damaged ? "damaged history" : "older save");
        SaveData file;
        file.Set("gold", 500.0);
        file.Set("diamonds", 30.0);
        file.Set("stat_taps", 12.0);
        if (damaged) file.Set(IncomeHistory::kSamplesTag, std::string("4,5,five"));
        Scene scene;
        scene.services().memoryStore()->Files()[kFile] = file;
        BuildMainScene(scene);
        scene.Step(1 / 60.f);
        EXPECT_TRUE(IncomeHistory::Instance()->Samples().empty());
        EXPECT_EQ(CurrencyController::Instance()->CurrentGold(), 500);
        EXPECT_EQ(CurrencyController::Instance()->CurrentDiamonds(), 30);
        EXPECT_EQ(StatTracker::Instance()->GetStat("taps"), 12);
        EXPECT_EQ(scene.log().Contains("sample 2 \"five\""), damaged);
        // It samples on from there, and the next save holds a readable history again.
        scene.Advance(60);
        EXPECT_EQ(IncomeHistory::Instance()->Samples().size(), 1u);
        scene.Quit();
        const SaveData& saved = scene.services().memoryStore()->Files().at(kFile);
        EXPECT_EQ(saved.GetText(IncomeHistory::kSamplesTag), "0");
        EXPECT_EQ(saved.GetDouble("gold"), 500);
    }
}

}  // namespace
}  // namespace drift
