/*
 * Builds the main scene and checks it from outside: objects are looked up by path and buttons are
 * pressed through a PlayerDriver, which each of the first three tests makes for itself. Those
 * tests pin the paths, the indices that tie rocks to their scan panels, the HUD's bounds and the
 * way the screens open and close. The last test calls BuildMainScene itself on a copied data
 * folder, so that it can break one content file at a time and read the ContentError that comes
 * back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/CurrencyController.h"
#include "fleet/ShipManager.h"
#include "fleet/ShipUpgrade.h"
#include "panels/ScanResults.h"
#include "platform/content/ContentReader.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "rewards/EpicUpgradeController.h"
#include "scene/PlayerDriver.h"
#include "support/TempDir.h"
#include "ui/UIScreen.h"

namespace drift::test {
namespace {

// The paths the console and the front-end address.
TEST(MainSceneBuild, EveryWidgetAndManagerSitsAtItsPath) {
    PlayerDriver p;
    for (const char* path :
         {"SaveManager", "GameManager", "ShipManager", "CurrencyController", "UIManager", "Field/FieldCentre",
          "Field/HomeStation/TopBay/Handle", "Field/HomeStation/BottomBay", "Field/MiningStation", "Field/Scanner/Drone",
          "WorldCanvas/StationPanel/TapButton", "WorldCanvas/StationPanel/HeatRing", "WorldCanvas/ScannerPanel/Ring",
          "WorldCanvas/ScannerPanel/HurryButton/Cost", "Canvas/HUD/GoldCounter", "Canvas/HUD/GemLabel",
          "Canvas/HUD/PerMinuteLabel", "Canvas/HUD/UpgradesButton", "Canvas/HUD/ShopButton", "Canvas/HUD/TargetPicture",
          "Canvas/Overlay", "Canvas/Screens/UpgradesScreen/FormatButton/Label", "Canvas/Screens/UpgradesScreen/CountButton",
          "Canvas/Screens/UpgradesScreen/SelectNone", "Canvas/Screens/UpgradesScreen/CloseButton",
          "Canvas/Screens/GemShopScreen/Scroll/OfferList", "Canvas/Screens/DeveloperWindow", "Canvas/Notification/Text"})
        EXPECT_NE(p.scene.Find(path), nullptr) << path;

    // The field of a new game: each rock and its scan panel by index, the panel over its rock.
    ASSERT_GE(p.game().AsteroidCount(), 4);
    for (int i = 0; i < p.game().AsteroidCount(); ++i) {
        GameObject* rock = p.scene.Find("Field/Asteroids/Asteroid" + std::to_string(i));
        GameObject* panel = p.scene.Find(p.ScanPanel(i));
        ASSERT_NE(rock, nullptr) << i;
        ASSERT_NE(panel, nullptr) << i;
        // Compared by pointer, so panel i has to hold the very Asteroid that the game manager
        // returns for index i.
        EXPECT_EQ(panel->GetComponent<ScanResults>()->selectedAsteroid, p.game().GetAsteroid(i));
        // Placed through the world canvas's scale, so equal to within rounding.
        EXPECT_NEAR(panel->WorldPosition().x, rock->WorldPosition().x, 1e-4) << i;
        EXPECT_NEAR(panel->WorldPosition().y, rock->WorldPosition().y, 1e-4) << i;
    }
    // One upgrade panel per ship type.
    ShipManager* ships = ShipManager::Instance();
    EXPECT_EQ(int(ships->upgradePanels.size()), ships->TotalShips());
    EXPECT_GE(ships->TotalShips(), 8);
    // Counts the list's direct children, so anything else parented to UpgradeList, such as a
    // header, fails here even when upgradePanels is right.
    EXPECT_EQ(p.scene.Find("Canvas/Screens/UpgradesScreen/Scroll/UpgradeList")->childCount(), ships->TotalShips());
}

// Everything of the HUD lies on the 1080x1920 portrait canvas.
TEST(MainSceneBuild, HudFitsTheReferenceCanvas) {
    PlayerDriver p;
    RectTransform* canvas = p.scene.Find("Canvas")->GetComponent<RectTransform>();
    const Rect screen = canvas->WorldRect();
    EXPECT_FLOAT_EQ(screen.width, 1080);
    EXPECT_FLOAT_EQ(screen.height, 1920);
    std::vector<RectTransform*> rects;
    p.scene.Find("Canvas/HUD")->GetComponentsInChildren<RectTransform>(rects);
    // Without this floor an empty HUD would pass, as the loop below would have nothing to check.
    ASSERT_GT(rects.size(), 8u);
    for (RectTransform* r : rects) {
        const Rect w = r->WorldRect();
        // Half a canvas pixel of slack on each side absorbs rounding: with the screen's left edge
        // at x, a right edge at x + 1080.4 passes and one at x + 1080.6 fails.
        EXPECT_GE(w.x, screen.x - 0.5f) << r->gameObject().Path();
        EXPECT_GE(w.y, screen.y - 0.5f) << r->gameObject().Path();
        EXPECT_LE(w.x + w.width, screen.x + screen.width + 0.5f) << r->gameObject().Path();
        EXPECT_LE(w.y + w.height, screen.y + screen.height + 0.5f) << r->gameObject().Path();
    }
}

// The steps build on each other, each starting from the screens the one before left open or
// closed. Opening is checked straight after the press, closing only once half a second has been
// played.
TEST(MainSceneBuild, HudButtonsOpenTheUpgradesScreenAndTheGemShop) {
    PlayerDriver p;
    UIScreen* upgrades = p.Find("Canvas/Screens/UpgradesScreen")->GetComponent<UIScreen>();
    EXPECT_FALSE(upgrades->IsOpen());
    p.Press("Canvas/HUD/UpgradesButton");
    EXPECT_TRUE(upgrades->IsOpen());
    p.scene.Advance(0.5);
    p.Press("Canvas/Screens/UpgradesScreen/FormatButton");
    EXPECT_EQ(p.Find("Canvas/Screens/UpgradesScreen/FormatButton/Label")->GetComponent<Text>()->text, "x10");
    p.Press("Canvas/Screens/UpgradesScreen/CloseButton");
    p.scene.Advance(0.5);
    EXPECT_FALSE(upgrades->IsOpen());

    // With a menu open the game manager's shop request is refused.
    p.Press("Canvas/HUD/UpgradesButton");
    p.scene.Advance(0.5);
    UIScreen* gemShop = p.Find("Canvas/Screens/GemShopScreen")->GetComponent<UIScreen>();
    // Calls the manager directly instead of pressing SHOP, so the refusal tested is the manager's
    // own.
    p.game().OpenOnShop();
    EXPECT_FALSE(gemShop->IsOpen());
    p.Press("Canvas/Screens/UpgradesScreen/CloseButton");
    p.scene.Advance(0.5);
    // Fatal, because with this screen still open the shop steps below would fail for the wrong
    // reason.
    ASSERT_FALSE(upgrades->IsOpen());

    // SHOP opens the gem shop, a row per shipped offer with its name and price.
    p.Press("Canvas/HUD/ShopButton");
    EXPECT_TRUE(gemShop->IsOpen());
    EXPECT_EQ(p.scene.Find("Canvas/Screens/ShopScreen"), nullptr) << "no second, empty shop";
    const EpicUpgradeController* shop = p.scene.Instance<EpicUpgradeController>();
    ASSERT_NE(shop, nullptr);
    ASSERT_GE(shop->epicUpgrades.size(), 6u);
    for (const EpicUpgrade& offer : shop->epicUpgrades) {
        // Rows are named by offer id, so they are found whatever their order in the list.
        const std::string row = "Canvas/Screens/GemShopScreen/Scroll/OfferList/" + offer.id;
        ASSERT_NE(p.scene.Find(row), nullptr) << row;
        EXPECT_EQ(p.Find(row + "/Name")->GetComponent<Text>()->text, offer.name);
        // The expected price goes through the ledger's own formatter, so a change of notation
        // there does not break this check.
        EXPECT_EQ(p.Find(row + "/Price")->GetComponent<Text>()->text, CurrencyController::FormatToString(offer.gemCost));
    }
    p.scene.Advance(0.5);
    p.Press("Canvas/Screens/GemShopScreen/Scroll/OfferList/" + shop->epicUpgrades[0].id);
    EXPECT_EQ(shop->selectedID, shop->epicUpgrades[0].id);
    EXPECT_TRUE(p.Find("Canvas/Screens/GemShopPopup")->GetComponent<UIScreen>()->IsOpen());
}

TEST(MainSceneBuild, BrokenContentNamesTheFileAndBuildsNothing) {
    TempDir dir;
    // The content files are all copied first, so that the one overwritten below is the only thing
    // wrong.
    for (const auto& entry : std::filesystem::directory_iterator(DRIFT_DATA_DIR))
        if (entry.path().extension() == ".json") std::filesystem::copy_file(entry.path(), dir.path() / entry.path().filename());
    {
        // The inner block closes the stream, and so flushes it, before BuildMainScene reads the
        // file.
        std::ofstream field(dir.path() / "field.json");
        field << R"({"fieldCentre": [0, 0], "camera": {"size": -3}})";
    }
    Scene scene;
    // Caught by hand rather than with EXPECT_THROW, because the message has to name the file, the
    // place in it and the rule broken.
    try {
        BuildMainScene(scene, dir.path().string());
        ADD_FAILURE() << "a broken field.json was accepted";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("field.json: /camera/size: must be positive"), std::string::npos) << e.what();
    }
    // Content has to be refused before the first object is made. The second build below also
    // relies on this, as it reuses the scene.
    EXPECT_TRUE(scene.Roots().empty());

    // Puts the good field.json back so that the next error can only come from asteroids.json.
    // Without overwrite_existing, copy_file would throw because the target exists.
    std::filesystem::copy_file(std::string(DRIFT_DATA_DIR) + "/field.json", dir.path() / "field.json",
                               std::filesystem::copy_options::overwrite_existing);
    {
        std::ofstream asteroids(dir.path() / "asteroids.json");
        asteroids << R"({"templates": [{"name": "Odd", "rockID": "noSuchEffect"}]})";
    }
    try {
        BuildMainScene(scene, dir.path().string());
        ADD_FAILURE() << "an asteroid with an unknown effect was accepted";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("asteroids.json: /templates/0/rockID: effect \"noSuchEffect\""),
                  std::string::npos)
            << e.what();
    }
}

}  // namespace
}  // namespace drift::test
