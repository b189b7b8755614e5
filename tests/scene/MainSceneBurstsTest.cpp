// The reward bursts in the whole main scene: the layer over the screens, the pictures flying from a
// tapped piece of debris to the gold counter and the vault's place, paid when they land.
#include <gtest/gtest.h>

#include "core/CurrencyController.h"
#include "field/Debris.h"
#include "field/DebrisManager.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Services.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "rewards/CoinBurster.h"
#include "rewards/NumberCounterUpper.h"
#include "scene/MainScene.h"
#include "support/RunUntil.h"

namespace drift {
namespace {

TEST(MainSceneBursts, DebrisGoldFliesToTheGoldCounterAndRollsItOnArrival) {
    Scene scene;
    scene.SetServices(Services::Headless());
    BuildMainScene(scene);
    scene.Step(1 / 60.f);
    CoinBurster* burster = CoinBurster::Instance();
    CurrencyController* ledger = CurrencyController::Instance();
    ASSERT_TRUE(burster && ledger);
    ASSERT_NE(burster->parentTransform, nullptr);
    // Over the screens and the message line.
    GameObject* canvas = scene.Find("Canvas");
    EXPECT_EQ(canvas->children().back().get()->name(), "BurstStart");
    EXPECT_EQ(burster->parentTransform->parent(), canvas);

    const BlastTemplate* gold = burster->FindTemplate(CurrencyType::Gold);
    const BlastTemplate* gems = burster->FindTemplate(CurrencyType::Diamonds);
    ASSERT_TRUE(gold && gems && burster->FindTemplate(CurrencyType::Vault));
    EXPECT_EQ(gold->target, scene.Find("Canvas/HUD/GoldCounter"));
    EXPECT_EQ(gems->target, scene.Find("Canvas/HUD/GemLabel"));

    const double before = ledger->CurrentGold();
    Debris* piece = DebrisManager::Instance()->CreateDebris(75, 0, {1, 1, 0}, 0);
    scene.Step(1 / 60.f);
    piece->Claim();
    std::vector<GameObject*> pictures;
    for (const auto& child : burster->parentTransform->children())
        if (child->activeSelf()) pictures.push_back(child.get());
    ASSERT_GE(pictures.size(), 5u);
    EXPECT_EQ(pictures[0]->GetComponent<Image>()->sprite, "coin");
    EXPECT_EQ(ledger->CurrentGold(), before);

    scene.Advance(1.97);
    // Near the end the coins sit on the gold counter, in canvas pixels.
    const Vec3 counter = scene.Find("Canvas/HUD/GoldCounter")->WorldPosition();
    for (GameObject* p : pictures) {
        const Vec3 at = p->WorldPosition();
        EXPECT_NEAR(at.x, counter.x, 40);  // within a coin's size
        EXPECT_NEAR(at.y, counter.y, 40);
    }
    ASSERT_GE(test::RunUntil(scene, [&] { return ledger->CurrentGold() > before; }, 1), 0);
    EXPECT_EQ(ledger->CurrentGold() - before, 75);
    NumberCounterUpper* roll = scene.Find("Canvas/HUD/GoldCounter")->GetComponent<NumberCounterUpper>();
    EXPECT_EQ(roll->end, ledger->CurrentGold());
    EXPECT_LT(roll->lerp, 1.0f);
}

}  // namespace
}  // namespace drift
