#include <gtest/gtest.h>

#include <string>

#include "core/CurrencyController.h"
#include "platform/engine/Scene.h"
#include "platform/services/Services.h"
#include "rewards/AugmentManager.h"
#include "rewards/LuckyBoxManager.h"
#include "scene/MainScene.h"

// The main scene over saved augment stocks and box queues with bad entries: each bad entry is
// reported and skipped, the good ones load, and nothing else of the save is lost.
namespace drift {
namespace {

constexpr const char* kFile = "Drift1/saveData.txt";
constexpr float kFrame = 1.0f / 60.0f;

int StockTotal() {
    AugmentManager* stock = AugmentManager::Instance();
    int n = 0;
    for (int e = 0; e < kAugmentEffectCount; ++e)
        for (int t = 0; t < kTierCount; ++t) n += stock->GetCount(AugmentEffect(e), Tier(t));
    return n;
}

SaveData SavedGame() {
    Scene scene(3);
    BuildMainScene(scene);
    scene.Step(kFrame);
    CurrencyController::Instance()->AddGems(40);
    scene.Quit();
    return scene.services().memoryStore()->Files().at(kFile);
}

TEST(MainSceneAugments, BadStockAndQueueEntriesCostOnlyThemselves) {
    SaveData file = SavedGame();
    file.Set(AugmentManager::kSaveTag, std::string("1~2~5#junk#3~0#0~9~2#2~4~1"));
    file.Set(LuckyBoxManager::kSaveTag, std::string("x,0,9,,0"));

    Scene scene(7);
    scene.services().memoryStore()->Files()[kFile] = file;
    BuildMainScene(scene);
    for (int i = 0; i < 30; ++i) scene.Step(kFrame);
    {
        Scene::ActiveScope active(scene);
        AugmentManager* stock = AugmentManager::Instance();
        // The two common boxes' augments come on top of the stock's good entries.
        EXPECT_EQ(StockTotal(), 5 + 1 + 2 * 3);
        EXPECT_GE(stock->GetCount(AugmentEffect::FlySpeed, Tier::Rare), 5);
        EXPECT_EQ(stock->GetCount(AugmentEffect::Capacity, Tier::Legendary), 1);
        EXPECT_EQ(CurrencyController::Instance()->CurrentDiamonds(), 50);
        EXPECT_FALSE(LuckyBoxManager::Instance()->Showing());
    }
    EXPECT_EQ(scene.log().Count("Damaged save"), 3u + 3u);
    EXPECT_FALSE(scene.log().Contains("Exception caught whilst loading"));
    scene.Quit();
    bool kept = false;
    for (const auto& [name, data] : scene.services().memoryStore()->Files())
        kept = kept || name.rfind(std::string(kFile) + ".kept", 0) == 0;
    EXPECT_TRUE(kept) << "the damaged file is kept aside before it is written over";
    const SaveData& written = scene.services().memoryStore()->Files().at(kFile);
    EXPECT_EQ(written.GetText(LuckyBoxManager::kSaveTag), "");
    EXPECT_NE(written.GetText(AugmentManager::kSaveTag).find("2~4~1"), std::string::npos);
}

}  // namespace
}  // namespace drift
