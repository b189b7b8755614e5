// Research in the main scene: the game manager loads before the research manager, so the restored
// outposts get the researched hold; a damaged research record costs only itself.
#include <gtest/gtest.h>

#include "core/CurrencyController.h"
#include "field/Asteroid.h"
#include "field/GameManager.h"
#include "field/Outpost.h"
#include "fleet/ResearchManager.h"
#include "platform/services/Services.h"
#include "scene/MainScene.h"

namespace drift {
namespace {

constexpr const char* kFile = "Drift1/saveData.txt";

// A played game: one outpost, cargo holds researched to level 2 (finished), engines running.
SaveData PlayedGame() {
    Scene scene;
    BuildMainScene(scene);
    scene.Step(1 / 60.f);
    CurrencyController::Instance()->AddCurrency(1e6, CurrencyType::Gold, false);
    GameManager* gm = GameManager::Instance();
    gm->GetAsteroid(0)->SetState(AsteroidState::Scanned);  // an outpost stands only on a scanned rock
    gm->BuildOutpost(0);
    ResearchManager* research = ResearchManager::Instance();
    for (int i = 0; i < 2; ++i) {
        research->StartResearch(0);
        research->CompleteResearch();
    }
    research->StartResearch(1);
    EXPECT_EQ(gm->GetOutpost(0)->cargo.maxCapacity, 210);
    scene.Quit();
    return scene.services().memoryStore()->Files().at(kFile);
}

struct Loaded {
    double hold = 0, newHold = 0;
    int outposts = 0, cargoLevel = 0;
    bool researching = false;
    double gold = 0;
    bool warned = false;
    int keptCopies = 0;  // copies of the file the save manager kept aside before writing over it
};

Loaded Load(const SaveData& file, const std::string& warning) {
    Scene scene;
    scene.services().memoryStore()->Files()[kFile] = file;
    BuildMainScene(scene);
    scene.Step(1 / 60.f);
    Loaded l;
    GameManager* gm = GameManager::Instance();
    l.outposts = gm->GetOutpostCount();
    if (l.outposts) l.hold = gm->GetOutpost(0)->cargo.maxCapacity;
    gm->GetAsteroid(1)->SetState(AsteroidState::Scanned);
    gm->BuildOutpost(1);
    if (gm->GetOutpostCount() > 1) l.newHold = gm->GetOutpost(1)->cargo.maxCapacity;
    l.cargoLevel = ResearchManager::Instance()->Level(0);
    l.researching = ResearchManager::Instance()->isResearching;
    l.gold = CurrencyController::Instance()->CurrentGold();
    l.warned = !warning.empty() && scene.log().Contains(warning);
    for (const auto& [name, data] : scene.services().memoryStore()->Files())
        if (name.rfind(std::string(kFile) + ".kept", 0) == 0) ++l.keptCopies;
    return l;
}

TEST(ResearchScene, RestoredAndNewOutpostsGetTheResearchedHold) {
    const Loaded l = Load(PlayedGame(), "");
    EXPECT_EQ(l.outposts, 1);
    EXPECT_EQ(l.cargoLevel, 2);
    EXPECT_DOUBLE_EQ(l.hold, 210);
    EXPECT_DOUBLE_EQ(l.newHold, 210);
    EXPECT_TRUE(l.researching);
    EXPECT_EQ(l.keptCopies, 0);
}

TEST(ResearchScene, ADamagedResearchRecordIsReportedKeepsTheFileAsideAndTheRestOfTheSave) {
    struct Case {
        const char* name;
        const char* tag;
        SaveValue value;
        const char* warning;
        bool researching;
    };
    const Case cases[] = {
        {"index outside the list", "w0researchIndex", int32_t(40), "\"w0researchIndex\": 40 is not one of", false},
        // Its default, two hours ago, finishes the running research at once.
        {"end time unreadable", "w0researchEnd", std::string("soon"), "\"w0researchEnd\"", false},
    };
    const SaveData played = PlayedGame();
    const Loaded clean = Load(played, "");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaveData file = played;
        file.Set(c.tag, c.value);
        const Loaded l = Load(file, c.warning);
        EXPECT_TRUE(l.warned);
        EXPECT_EQ(l.keptCopies, 1) << "the damaged file is kept aside like any other participant's";
        EXPECT_EQ(l.researching, c.researching);
        EXPECT_EQ(l.outposts, 1);
        EXPECT_EQ(l.cargoLevel, 2);
        EXPECT_DOUBLE_EQ(l.hold, 210);
        EXPECT_NEAR(l.gold, clean.gold, 1e-6 * clean.gold);
    }
}

}  // namespace
}  // namespace drift
