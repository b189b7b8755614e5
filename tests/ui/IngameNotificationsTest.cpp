#include <gtest/gtest.h>

#include "core/CurrencyController.h"
#include "fleet/ShipManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "scene/MainScene.h"
#include "ui/IngameNotifications.h"

namespace drift {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct ShipsButton {
    Scene scene;
    GameObject* button = nullptr;
    GameObject* badge = nullptr;
    GameObject* highlight = nullptr;
    ShipsButton() {
        BuildMainScene(scene);
        scene.Step(kFrame);
        button = scene.Find("Canvas/HUD/UpgradesButton");
        badge = scene.Find("Canvas/HUD/UpgradesButton/Badge");
        highlight = scene.Find("Canvas/HUD/UpgradesButton/Highlight");
    }
    void SetGold(double gold) {
        CurrencyController* ledger = CurrencyController::Instance();
        ledger->AddCurrency(gold - ledger->GetCurrency(CurrencyType::Gold), CurrencyType::Gold, false);
    }
    bool Shown() const { return badge->activeSelf() && highlight->activeSelf(); }
    bool Hidden() const { return !badge->activeSelf() && !highlight->activeSelf(); }
};

// The badge and the highlight follow ShipManager::GetNextAvailable on the one-second clock, and a
// button hidden and shown again does not keep what it showed before it was hidden.
TEST(IngameNotifications, ShipBadgeFollowsAffordableUpgradesEverySecond) {
    ShipsButton f;
    ASSERT_NE(f.badge, nullptr);
    ASSERT_NE(f.highlight, nullptr);
    f.SetGold(0);
    f.scene.Advance(1.1);
    ASSERT_FALSE(ShipManager::Instance()->GetNextAvailable());
    EXPECT_TRUE(f.Hidden());

    f.SetGold(1e12);
    ASSERT_TRUE(ShipManager::Instance()->GetNextAvailable());
    f.scene.Advance(1.05);
    EXPECT_TRUE(f.Shown());

    // Spent while the button is hidden: shown again, it refreshes a frame later, not a second.
    f.button->SetActive(false);
    f.SetGold(0);
    f.scene.Advance(3);
    f.button->SetActive(true);
    f.scene.Step(kFrame);
    f.scene.Step(kFrame);
    EXPECT_TRUE(f.Hidden());
}

TEST(IngameNotifications, WithoutAShipManagerNothingShows) {
    Scene scene;
    IngameNotifications* badges = nullptr;
    GameObject* badge = nullptr;
    scene.Build([&] {
        GameObject* button = scene.CreateObject("Button");
        badge = button->CreateChild("Badge");
        badges = button->AddComponent<IngameNotifications>();
        badges->shipUpgradeNotification = badge;
    });
    scene.Step(kFrame);
    scene.Step(kFrame);
    EXPECT_FALSE(badge->activeSelf());
    EXPECT_FALSE(badges->ShipUpgradeShown());
}

}  // namespace
}  // namespace drift
