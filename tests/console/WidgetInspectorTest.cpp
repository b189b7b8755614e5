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

// `view W H` lays the game out for a landscape window: `ui` names the side button's place at the
// window's right edge, a `tap` there opens its screen, taps reach the wide canvas's pixels, and a
// bad size is refused with what is wrong. A restart keeps the view.
TEST(WidgetInspector, AtAndTapFollowALandscapeView) {
    test::TempDir folder;
    auto console = HeadlessProgram::MakeConsole(folder.path(), 12345, HeadlessProgram::ScenarioClockStart(), nullptr);
    const auto portrait = console->Handle("ui Canvas/HUD/AchievementsButton");
    ASSERT_TRUE(portrait["ok"]);
    EXPECT_FLOAT_EQ(portrait["at"][0].get<float>(), 1010);
    EXPECT_FALSE(console->Handle("tap 2000 100")["ok"]) << "beyond the portrait canvas";

    const auto view = console->Handle("view 1280 720");
    ASSERT_TRUE(view["ok"]) << view.dump();
    EXPECT_EQ(view["canvas"][0], 3413);
    EXPECT_EQ(view["canvas"][1], 1920);
    const auto wide = console->Handle("ui Canvas/HUD/AchievementsButton");
    const float x = wide["at"][0].get<float>(), y = wide["at"][1].get<float>();
    EXPECT_FLOAT_EQ(x, 3413 - 70);
    ASSERT_TRUE(console->Handle("tap " + std::to_string(x) + " " + std::to_string(y))["ok"]);
    console->Handle("step 0.6");
    EXPECT_TRUE(console->Handle("ui Canvas/Screens/AchievementsScreen")["active"]);
    EXPECT_TRUE(console->Handle("tap 3400 100")["ok"]);

    // World-anchored panels too: the station's button at the wide canvas's middle.
    const auto station = console->Handle("ui WorldCanvas/StationPanel/TapButton");
    ASSERT_TRUE(station["ok"]);
    EXPECT_GT(station["at"][0].get<float>(), 1080) << "not at the portrait canvas's place";

    for (const char* bad : {"view 0 720", "view 1280", "view 1280 x", "view 1280.5 720", "view 99999 720"}) {
        const auto reply = console->Handle(bad);
        EXPECT_FALSE(reply["ok"]) << bad;
        EXPECT_FALSE(reply["error"].get<std::string>().empty()) << bad;
    }
    ASSERT_TRUE(console->Handle("restart")["ok"]);
    EXPECT_FLOAT_EQ(console->Handle("ui Canvas/HUD/AchievementsButton")["at"][0].get<float>(), 3413 - 70);
}

}  // namespace
}  // namespace drift
