#include "console/WidgetInspector.h"

#include <gtest/gtest.h>

#include "console/HeadlessProgram.h"
#include "fleet/ShipManager.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/ScrollView.h"
#include "support/TempDir.h"

namespace drift {
namespace {

const std::string kShips = "Canvas/Screens/UpgradesScreen";

// On the SHIPS screen scrolled to the bottom, the first ship's row lies above the list, under the
// screen's own buttons: the player cannot reach it, so neither can `click`.
TEST(WidgetInspector, ClickOnARowScrolledOutOfItsListIsRefused) {
    test::TempDir folder;
    auto console = HeadlessProgram::MakeConsole(folder.path(), 12345, HeadlessProgram::ScenarioClockStart(), nullptr);
    ASSERT_TRUE(console->Handle("call CurrencyController.EnsureGold 1e9")["ok"]);
    ASSERT_TRUE(console->Handle("click Canvas/HUD/UpgradesButton")["ok"]);
    console->Handle("step 1");
    const std::string upgrade = kShips + "/Scroll/UpgradeList/ShipUpgradePanel/UpgradeButton";
    ASSERT_TRUE(console->Handle("click " + upgrade)["ok"]);  // in view
    ASSERT_EQ(ShipManager::Instance()->Level(0), 1);

    console->scene().Find(kShips + "/Scroll")->GetComponent<ScrollView>()->SetVerticalNormalizedPosition(0);
    console->Handle("step 0.1");
    const auto reply = console->Handle("click " + upgrade);
    EXPECT_EQ(reply["ok"], false);
    EXPECT_EQ(reply.value("error", ""), "click: \"" + upgrade + "\" is outside the visible area of its scroll view \"" + kShips +
                                  "/Scroll\"");
    EXPECT_EQ(ShipManager::Instance()->Level(0), 1);
    EXPECT_TRUE(console->Handle("click " + kShips + "/FormatButton")["ok"]);
}

}  // namespace
}  // namespace drift
