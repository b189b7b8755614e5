#include "scene/MainScene.h"
#include "platform/widgets/Button.h"
#include "ui/BasicCameraController.h"

#include <gtest/gtest.h>

#include "core/CurrencyController.h"
#include "core/DontDestroyDataHolder.h"
#include "core/SaveManager.h"
#include "platform/services/Services.h"
#include "platform/widgets/Text.h"
#include "ui/AudioManager.h"

namespace drift {
namespace {

class LateParticipant : public Component, public ISaveLoad {
public:
    void Save(SaveDictionary& d) override { d.Add("late", 1.0); }
    void Load(SaveDataWrapper) override { ++loads; }
    void LoadDefault() override { ++defaults; }
    int loads = 0, defaults = 0;
};

TEST(MainScene, ManagersExistAndLoadAfterEverythingBuiltBeforeTheFirstFrame) {
    Scene scene;
    BuildMainScene(scene);
    // Something the lead's later builders add after the managers: it still takes part in the load.
    LateParticipant* late = scene.CreateObject("Late")->AddComponent<LateParticipant>();

    ASSERT_NE(scene.Find("SaveManager"), nullptr);
    SaveManager* saves = scene.Find("SaveManager")->GetComponent<SaveManager>();
    ASSERT_NE(saves, nullptr);
    EXPECT_EQ(SaveManager::Instance(), saves);
    EXPECT_FALSE(saves->gameStarted);
    EXPECT_EQ(late->defaults, 0);

    scene.Step(1 / 60.f);

    EXPECT_TRUE(saves->gameStarted);
    EXPECT_EQ(late->defaults, 1);
    EXPECT_TRUE(DontDestroyDataHolder::Instance()->GetIsAround());
    EXPECT_FALSE(scene.log().Contains("(singleton)"));  // the scene's own holder is used
    scene.Quit();
    const SaveData& file = scene.services().memoryStore()->Files().at("Drift1/saveData.txt");
    EXPECT_TRUE(file.HasTag("late"));
    EXPECT_TRUE(file.HasTag("timeLeft"));
}

// The ledger's own start comes after the save manager's load in the first frame, so a first run
// begins with 10 gold and a loaded game keeps what it saved.
TEST(MainScene, NewPlayerStartsWithTenGoldAndAReturningOneKeepsTheirs) {
    Scene first;
    BuildMainScene(first);
    first.Step(1 / 60.f);
    ASSERT_EQ(first.FindAllObjectsOfType<CurrencyController>().size(), 1u) << "one ledger, or every save fails";
    CurrencyController* ledger = CurrencyController::Instance();
    EXPECT_EQ(ledger->CurrentGold(), 10);
    EXPECT_EQ(ledger->CurrentDiamonds(), 10);
    // The counter shows the gold the player holds from the first frame on (it used to read 0).
    Text* counter = first.Find("Canvas/HUD/GoldCounter")->GetComponent<Text>();
    EXPECT_EQ(counter->text, "10");
    first.Advance(2);
    EXPECT_EQ(counter->text, "10");
    ledger->AddCurrency(-4, CurrencyType::Gold, false);
    first.Quit();
    const SaveData file = first.services().memoryStore()->Files().at("Drift1/saveData.txt");
    EXPECT_EQ(file.GetDouble("gold"), 6);

    Scene second;
    second.services().memoryStore()->Files()["Drift1/saveData.txt"] = file;
    BuildMainScene(second);
    second.Step(1 / 60.f);
    EXPECT_EQ(CurrencyController::Instance()->CurrentGold(), 6);
    EXPECT_EQ(second.Find("Canvas/HUD/GoldCounter")->GetComponent<Text>()->text, "6");
}

TEST(MainScene, PlaysTheGameSoundsFromTheDataFolder) {
    Scene scene;
    BuildMainScene(scene);
    scene.Step(1 / 60.f);
    // The start's own sounds (the double-income bonus's banner) are not what is looked at here.
    scene.services().recordingAudio()->plays.clear();
    AudioManager::Play("Upgrade", 1);
    AudioManager::Play("NoSuchSound", 1);
    EXPECT_EQ(scene.services().recordingAudio()->Keys(), std::vector<std::string>{"Upgrade"});
    EXPECT_FALSE(scene.services().recordingAudio()->music.empty()) << "the music loop started";
}

}  // namespace
}  // namespace drift

namespace drift {
namespace {

TEST(MainScene, CameraZoomsWithTheWheelAndGoesToTheGalaxyViewAndBack) {
    Scene scene;
    BuildMainScene(scene);
    scene.Step(1 / 60.f);
    BasicCameraController* camera = BasicCameraController::Instance();
    ASSERT_NE(camera, nullptr);
    const float size = camera->Size();
    scene.input().AddWheel(-1);  // wheel towards the player: zoom out
    scene.Step(1 / 60.f);
    EXPECT_GT(camera->Size(), size);
    const float wide = camera->Size();
    ASSERT_TRUE(scene.Find("Canvas/HUD/ZoomCloserButton")->GetComponent<Button>()->Click());
    EXPECT_FLOAT_EQ(camera->Size(), wide - 1.5f);

    scene.input().PressKey(Key::N);
    scene.Step(1 / 60.f);
    scene.input().ReleaseKey(Key::N);
    scene.Advance(2.1);
    EXPECT_EQ(camera->currentView, CurrentView::Galaxy);
    scene.input().PressKey(Key::N);
    scene.Step(1 / 60.f);
    scene.input().ReleaseKey(Key::N);
    scene.Advance(2.1);
    EXPECT_EQ(camera->currentView, CurrentView::System);
}

}  // namespace
}  // namespace drift
