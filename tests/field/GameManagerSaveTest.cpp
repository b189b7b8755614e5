#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/FieldText.h"
#include "core/SaveManager.h"
#include "field/GameManagerFixture.h"
#include "field/MiningShip.h"
#include "panels/ScanResults.h"
#include "platform/services/Services.h"

namespace drift::test {
namespace {

constexpr float kFrame = GameManagerFixture::kFrame;
constexpr const char* kFile = "Drift1/saveData.txt";

// A field whose save manager loads the given file (or starts a new game without one) at the first
// frame, and writes it when the scene quits.
struct SavedField : GameManagerFixture {
    SaveManager* saves = nullptr;

    explicit SavedField(const SaveData* file = nullptr) {
        if (file) scene.services().memoryStore()->Files()[kFile] = *file;
        saves = scene.CreateObject("SaveManager")->AddComponent<SaveManager>();
        scene.Step(kFrame);
    }
    SaveData Quit() {
        scene.Quit();
        return scene.services().memoryStore()->Files().at(kFile);
    }
    std::vector<std::string> AsteroidRecords() const {
        std::vector<std::string> out;
        for (Asteroid* a : gm->asteroids) out.push_back(a->Save());
        return out;
    }
};

SaveData WorldFile(const std::string& asteroids, const std::string& outposts = "") {
    SaveData data;
    data.Set("w0asteroids", asteroids);
    if (!outposts.empty()) data.Set("w0outposts", outposts);
    return data;
}

std::string Join(const std::vector<std::string>& parts) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) out += (i ? "|" : "") + parts[i];
    return out;
}

TEST(GameManagerSave, NewGameSetsUpTheFirstRingWithNewSensorsAndFullQuality) {
    SavedField f;
    EXPECT_EQ(f.gm->AsteroidCount(), 5);
    EXPECT_FALSE(f.gm->useOldSensorTiers);
    EXPECT_EQ(f.gm->Settings().quality, 2);
    EXPECT_EQ(f.scene.time().targetFrameRate, 60);
    const SaveData file = f.Quit();
    EXPECT_FALSE(file.HasTag("w0outposts"));
    EXPECT_EQ(FieldText::Split(file.GetText("w0asteroids"), '|').size(), 5u);
    EXPECT_FALSE(file.GetBool("useOldSensors"));
    EXPECT_EQ(file.GetInt("w0mineTarget"), -1);
    EXPECT_EQ(file.GetInt("quality"), 2);
    EXPECT_FALSE(file.GetBool("devMode"));

    SavedField again(&file);  // a field without outposts restores none
    EXPECT_EQ(again.gm->GetOutpostCount(), 0);
    EXPECT_EQ(again.gm->AsteroidCount(), 5);
}

// Save, quit, start again: the same field, with an interrupted scan finished and the outpost, its
// ships, the station's target and the settings restored.
TEST(GameManagerSave, WorldRoundTripsThroughTheSaveFile) {
    SaveData file;
    std::vector<std::string> before;
    std::string outpostBefore;
    {
        SavedField f;
        f.gm->GetAsteroid(0)->SetState(AsteroidState::Scanned);
        f.gm->GetAsteroid(3)->SetState(AsteroidState::Scanning);
        f.SetGold(100);
        f.gm->BuildOutpost(0);
        f.catalogue->shipTemplates[0].currentCount = 1;
        f.gm->GetOutpost(0)->SetShip(2, 0);
        f.gm->GetOutpost(0)->SetUpgradeLevel(3);
        f.station->SetTarget(0);
        f.RunUntil([&] { return !f.station->moving; });
        f.gm->SetQuality(1);
        f.gm->Settings().devMode = true;
        before = f.AsteroidRecords();
        outpostBefore = f.gm->GetOutpost(0)->Save();
        file = f.Quit();
    }
    EXPECT_EQ(file.GetText("w0outposts"), outpostBefore);
    EXPECT_EQ(outpostBefore, "0^3^Outpost #1^-1,-1,0,-1,-1,-1,-1,-1,-1,-1,-1,-1^####");

    SavedField g(&file);
    ASSERT_EQ(g.gm->AsteroidCount(), 5);
    std::vector<std::string> after = g.AsteroidRecords();
    EXPECT_EQ(g.gm->GetAsteroid(3)->State(), AsteroidState::Scanned);  // a scan is not resumed
    before[3] = FieldText::Split(before[3], '#')[0];
    after[3] = FieldText::Split(after[3], '#')[0];
    EXPECT_EQ(after, before);
    EXPECT_EQ(g.gm->GetAsteroid(0)->State(), AsteroidState::OutpostBuilt);
    ASSERT_EQ(g.gm->GetOutpostCount(), 1);
    Outpost* outpost = g.gm->GetOutpost(0);
    EXPECT_EQ(outpost->Save(), outpostBefore);
    EXPECT_EQ(outpost->asteroid, g.gm->GetAsteroid(0));
    // The same hold as a newly built outpost's; research resizes both when it loads.
    EXPECT_DOUBLE_EQ(outpost->cargo.maxCapacity, g.gm->cargoCapacity);
    EXPECT_EQ(outpost->ships[2]->index, 0);
    EXPECT_EQ(g.scene.Find("Markers/OutpostMarker0")->WorldPosition(), outpost->gameObject().WorldPosition());
    g.RunUntil([&] { return !g.station->moving; });
    EXPECT_EQ(g.station->CurrentTarget(), 0);
    EXPECT_EQ(g.gm->Settings().quality, 1);
    EXPECT_EQ(g.scene.time().targetFrameRate, 45);
    EXPECT_TRUE(g.gm->Settings().devMode);
    EXPECT_FALSE(g.gm->useOldSensorTiers);
}

TEST(GameManagerSave, OldSavesKeepTheOldSensorTiersAndAnEmptyFieldStaysEmpty) {
    SaveData file;
    file.Set("quality", int32_t(0));
    SavedField f(&file);
    EXPECT_TRUE(f.gm->useOldSensorTiers);
    EXPECT_EQ(f.gm->AsteroidCount(), 0);  // no first-ring set-up for a loaded world
    EXPECT_EQ(f.gm->Settings().quality, 0);
    EXPECT_EQ(f.station->CurrentTarget(), -1);
}

TEST(GameManagerSave, FourFieldRecordLoadsWithFreshNameRotationAndScale) {
    const SaveData file = WorldFile("3,-4,0#0.5,0.5,0,0,0#1#1");
    SavedField f(&file);
    ASSERT_EQ(f.gm->AsteroidCount(), 1);
    Asteroid* a = f.gm->GetAsteroid(0);
    EXPECT_EQ(a->gameObject().WorldPosition(), (Vec3{3, -4, 0}));
    EXPECT_EQ(a->State(), AsteroidState::Scanned);
    EXPECT_EQ(a->AsteroidName().size(), 7u);
    EXPECT_GE(a->ScaleFactor(), 1.375f);
    EXPECT_LE(a->ScaleFactor(), 1.625f);
    EXPECT_GE(a->templateIndex, 0);
    EXPECT_LT(a->templateIndex, 2);
    EXPECT_EQ(f.panels->asteroidMenus.size(), 1u);
    EXPECT_EQ(f.panels->asteroidMenus[0]->tierProbabilities[1].label->text, "50% UNCOMMON");
}

// Damaged world records fail the world's load with an error naming them; what came before stays,
// nothing is read past the end of a list, and no half-made object is left behind.
TEST(GameManagerSave, DamagedWorldRecordsFailTheLoadWithAClearError) {
    const std::string rock = GameManagerFixture::Record({4, -2, 0}, "1,0,0,0,0", 3);
    const std::string ship = "^0^Outpost #1^0,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1^####";
    struct Case {
        SaveData file;
        const char* error;
        int asteroids, outposts;
    };
    std::vector<Case> cases;
    cases.push_back({WorldFile(Join({rock, GameManagerFixture::Record({1, 1, 0}, "1,0,0,0,0", 0, 7), rock})),
                     "Asteroid record 1 names template 7, but there are 2 asteroid templates", 1, 0});
    cases.push_back({WorldFile(Join({rock, rock}), Join({"0" + ship, "9" + ship})),
                     "Outpost record 1 stands on asteroid 9, but the field holds 2 asteroids", 2, 1});
    cases.push_back({WorldFile(Join({rock, rock}), "-1" + ship),
                     "Outpost record 0 stands on asteroid -1, but the field holds 2 asteroids", 2, 0});
    cases.push_back({WorldFile(rock, "0^0^Outpost #1^0,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,0^####"),
                     "Outpost record 0 lists more than 12 ship slots", 1, 0});
    cases.push_back({WorldFile(rock, "x" + ship), "Outpost record 0 has no readable asteroid index", 1, 0});
    for (Case& c : cases) {
        c.file.Set("quality", int32_t(1));
        SavedField f(&c.file);
        EXPECT_TRUE(f.scene.log().Contains(c.error)) << c.error;
        EXPECT_TRUE(f.scene.log().Contains("Exception caught whilst loading: GameManager")) << c.error;
        EXPECT_EQ(f.gm->AsteroidCount(), c.asteroids) << c.error;
        EXPECT_EQ(int(f.panels->asteroidMenus.size()), c.asteroids) << c.error;
        EXPECT_EQ(f.gm->asteroidParent->childCount(), c.asteroids) << c.error;
        EXPECT_EQ(f.gm->GetOutpostCount(), c.outposts) << c.error;
        EXPECT_EQ(f.gm->Settings().quality, 2) << "the load stopped at the damaged record: " << c.error;
        f.scene.Advance(1);  // the field keeps running
    }
}

}  // namespace
}  // namespace drift::test
