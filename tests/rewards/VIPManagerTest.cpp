/*
 * Exercises VIPManager as the holder of points and category levels: looking up a value, buying
 * levels, showing the badge and saving. Points come in through AddVIPPoints, a purchase spends
 * them and raises currentLevel, and that level then picks the value handed out. The value and
 * points tests use a bare manager; the others use VIPRig, which adds the statistics tracker, rows
 * and badge. A purchase refreshes the rows, and the row test calls SetupSlots after adding points
 * so that the buttons match the balance.
 */
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "rewards/VIPManager.h"

#include <limits>

#include "core/SaveDataWrapper.h"
#include "core/SaveDictionary.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "records/StatTracker.h"
#include "rewards/VIPSlot.h"
#include "rewards/VIPSlotPrefab.h"

namespace drift {
namespace {

TEST(VIPManagerValue, LevelPicksTheValueAndACategoryWithoutTemplateIsZero) {
    Scene scene;
    VIPManager* vip = scene.CreateObject("VIP")->AddComponent<VIPManager>();
    VIPCategoryTemplate debris{.category = VIPCategory::Debris, .costs = {}, .values = {1, 2, 3},
                               .currentLevel = 1, .name = {}, .format = {}, .nextLevelFormat = {}};
    // A second template for the same category, whose 50 would show up if the lookup took the last
    // match or added the two.
    VIPCategoryTemplate repeated{.category = VIPCategory::Debris, .costs = {}, .values = {50},
                                 .currentLevel = 0, .name = {}, .format = {}, .nextLevelFormat = {}};
    vip->SetTemplates({debris, repeated});
    EXPECT_EQ(vip->GetValue(VIPCategory::Debris), 2);  // the first template of a category wins
    EXPECT_EQ(vip->GetValue(VIPCategory::OfflineEarnings), 0);
    vip->categoryTemplates[0].currentLevel = 9;  // past the table: the highest level's value
    EXPECT_EQ(vip->GetValue(VIPCategory::Debris), 3);
    EXPECT_EQ(VIPManager::Instance(), vip);
}

TEST(VIPManagerPoints, OnlyPositiveCountsAddAndTheTotalNeverWraps) {
    Scene scene;
    VIPManager* vip = scene.CreateObject("VIP")->AddComponent<VIPManager>();
    vip->AddVIPPoints(20);
    vip->AddVIPPoints(0);
    vip->AddVIPPoints(-5);
    EXPECT_EQ(vip->GetPoints(), 20);
    // 20 + INT32_MAX does not fit 32 bits and would wrap to a negative total; the result stays at
    // the maximum instead.
    vip->AddVIPPoints(INT32_MAX);
    EXPECT_EQ(vip->GetPoints(), INT32_MAX);
}

}  // namespace
}  // namespace drift

// ---- Purchases, the window's rows, the badge and the save -------------------------------------------

namespace drift {
namespace {

// The manager with two categories (offline 50/60/70 % for 20 then 40 points, debris 1/2 minutes for
// 60 points), a statistics tracker counting "vipPoints", and the window's rows made from the real
// row recipe.
struct VIPRig {
    VIPRig() {
        scene.Build([&] {
            GameObject* m = scene.CreateObject("Managers");
            stats = m->AddComponent<StatTracker>();
            stats->ids = {"vipPoints"};
            stats->LoadDefault();
            list = scene.CreateObject("List");
            badge = scene.CreateObject("Badge");
            vip = scene.CreateObject("VIP")->AddComponent<VIPManager>();
            // Category 0 has three values and two costs, so its levels run 0 to 2; category 1 runs
            // 0 to 1. Purchase by number and the save tags vip0 and vip1 use these positions.
            vip->categoryTemplates = {
                VIPCategoryTemplate{.category = VIPCategory::OfflineEarnings, .costs = {20, 40}, .values = {50, 60, 70},
                                    .name = "OFFLINE", .format = {}, .nextLevelFormat = {}},
                VIPCategoryTemplate{.category = VIPCategory::Debris, .costs = {60}, .values = {1, 2},
                                    .name = "DEBRIS", .format = {}, .nextLevelFormat = {}}};
            vip->slotTemplate = VIPSlotPrefab::Recipe();
            vip->slotListParent = list;
            vip->notificationIcon = badge;
        });
        // Defaults are loaded after the scene is complete, and one step then runs, before a test
        // touches the rows.
        vip->LoadDefault();
        scene.Step(1 / 60.f);
    }
    VIPSlot* Row(size_t i) { return vip->slotDictionary.at(i); }
    int Level(size_t i) const { return vip->categoryTemplates[i].currentLevel; }

    Scene scene;
    StatTracker* stats = nullptr;
    VIPManager* vip = nullptr;
    GameObject* list = nullptr;
    GameObject* badge = nullptr;
};

TEST(VIPManagerPurchase, ExactPointsBuyTheLevelAndShortPointsBuyNothing) {
    VIPRig rig;
    rig.vip->AddVIPPoints(19);
    EXPECT_FALSE(rig.vip->Purchase(0));  // 19 of 20
    EXPECT_EQ(rig.Level(0), 0);
    EXPECT_EQ(rig.vip->GetVIPPoints(), 19);

    rig.vip->AddVIPPoints(1);
    EXPECT_TRUE(rig.vip->Purchase(VIPCategory::OfflineEarnings));
    EXPECT_EQ(rig.Level(0), 1);
    EXPECT_EQ(rig.vip->GetVIPPoints(), 0);
    EXPECT_EQ(rig.vip->GetValue(VIPCategory::OfflineEarnings), 60);

    rig.vip->AddVIPPoints(100);
    // 0 + 100 - 40 leaves 60. There is no further level, so the same call is then refused and the
    // 60 stays.
    EXPECT_TRUE(rig.vip->Purchase(0));  // 40 more: the top
    EXPECT_FALSE(rig.vip->Purchase(0));  // nothing past the top, however many points
    EXPECT_EQ(rig.vip->GetVIPPoints(), 60);
    EXPECT_FALSE(rig.vip->Purchase(VIPCategory::BoostTime));  // no such template
    // This index and the 2 below lie just outside the two templates, and both are refused without
    // spending.
    EXPECT_FALSE(rig.vip->Purchase(-1));
    EXPECT_FALSE(rig.vip->Purchase(2));
    EXPECT_EQ(rig.vip->GetVIPPoints(), 60);
    // Points were only counted in, never out.
    EXPECT_EQ(rig.stats->GetStat("vipPoints"), 120);
}

TEST(VIPManagerPurchase, TappingARowTwiceBuysOneLevelWhenThePointsCoverOne) {
    VIPRig rig;
    ASSERT_EQ(rig.vip->slotDictionary.size(), 2u);
    Button* buy = rig.Row(0)->purchaseButton;
    EXPECT_FALSE(buy->interactable);
    rig.vip->AddVIPPoints(20);
    // Refreshes the rows against the new balance before the button's state is checked.
    rig.vip->SetupSlots();
    EXPECT_TRUE(buy->interactable);
    EXPECT_TRUE(buy->Click());
    EXPECT_FALSE(buy->Click());  // the row refreshed: 40 needed, 0 left
    EXPECT_EQ(rig.Level(0), 1);
    EXPECT_EQ(rig.vip->GetVIPPoints(), 0);

    // With points for two levels, two presses in one frame still buy one.
    rig.vip->AddVIPPoints(100);
    rig.vip->SetupSlots();
    // The first press costs 60 of the 100 and takes the row to its top level; the second finds
    // nothing to buy, so 40 remains and the price reads MAX.
    rig.Row(1)->Purchase();
    rig.Row(1)->Purchase();
    EXPECT_EQ(rig.Level(1), 1);
    EXPECT_EQ(rig.vip->GetVIPPoints(), 40);
    EXPECT_EQ(rig.Row(1)->cost->text, "MAX");
    EXPECT_EQ(rig.Row(1)->nextLevel->text, "");
    EXPECT_EQ(rig.Row(0)->nameText->text, "OFFLINE");
}

TEST(VIPManagerBadge, ShowsWhileALevelIsAffordableUnlessSwitchedOff) {
    VIPRig rig;
    EXPECT_FALSE(rig.badge->activeSelf());
    rig.vip->AddVIPPoints(20);
    EXPECT_TRUE(rig.badge->activeSelf());
    rig.vip->ToggleNotifications(false);
    EXPECT_FALSE(rig.badge->activeSelf());
    // Spends the 20 points while notifications are off, so switching them on again must judge the
    // present balance, 0 against a price of 40, instead of restoring the earlier badge.
    rig.vip->Purchase(0);
    rig.vip->ToggleNotifications(true);
    EXPECT_FALSE(rig.badge->activeSelf());  // nothing affordable any more
    rig.vip->AddVIPPoints(40);
    EXPECT_TRUE(rig.badge->activeSelf());
}

TEST(VIPManagerSave, TagsRoundTripAndAMissingLevelLoadsAsZero) {
    VIPRig rig;
    // The two purchases below cost 20 + 40 of these 80, which leaves the 20 that is saved.
    rig.vip->AddVIPPoints(80);
    rig.vip->Purchase(0);
    rig.vip->Purchase(0);
    rig.vip->ToggleNotifications(false);
    SaveDictionary saved;
    rig.vip->Save(saved);
    ASSERT_EQ(saved.Size(), 4u);
    // std::get throws on another alternative, so these lines fix the stored types too: points as
    // double, levels as int32_t, the switch as bool.
    EXPECT_EQ(std::get<double>(*saved.Find("vipPoints")), 20);
    EXPECT_EQ(std::get<int32_t>(*saved.Find("vip0")), 2);
    EXPECT_EQ(std::get<int32_t>(*saved.Find("vip1")), 0);
    EXPECT_EQ(std::get<bool>(*saved.Find("vipNotify")), false);

    VIPRig loaded;
    SaveData data;
    // Leaves out vip1 so that the load meets a save without that level, which must read as 0 and
    // not stop the rest.
    for (const auto& [tag, value] : saved.Entries())
        if (tag != "vip1") data.Set(tag, value);
    loaded.vip->Load(SaveDataWrapper(data));
    EXPECT_EQ(loaded.vip->GetVIPPoints(), 20);
    EXPECT_EQ(loaded.Level(0), 2);
    EXPECT_EQ(loaded.Level(1), 0);
    EXPECT_FALSE(loaded.vip->showNotification);
}

TEST(VIPManagerSave, BadValuesLoadAsTheNearestPossibleWithALineAndTheRestAsSaved) {
    struct Case {
        const char* name;
        SaveValue points, level0, level1;
        double pointsRead;
        int level0Read, level1Read;
        const char* logged;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Bad points read as 0 and leave the levels alone. Levels are clamped to each category's own
    // range, 7 to 2 and -3 to 0, while text cannot be clamped and reads as 0.
    const Case cases[] = {
        {"negative points", -5.0, 1, 0, 0, 1, 0, "vipPoints"},
        {"NaN points", nan, 1, 1, 0, 1, 1, "vipPoints"},
        {"points as text", std::string("lots"), 2, 0, 0, 2, 0, "vipPoints"},
        {"level past the table", 30.0, 7, 1, 30, 2, 1, "VIP level 7 is outside 0 to 2; read as 2"},
        {"negative level", 30.0, 1, -3, 30, 1, 0, "VIP level -3 is outside 0 to 1; read as 0"},
        {"level as text", 30.0, std::string("two"), 1, 30, 0, 1, "vip0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VIPRig rig;
        SaveData data;
        data.Set("vipPoints", c.points);
        data.Set("vip0", c.level0);
        data.Set("vip1", c.level1);
        data.Set("vipNotify", false);
        // Drops whatever the rig logged while being built, so a match below comes from this load.
        rig.scene.log().Clear();
        rig.vip->Load(SaveDataWrapper(data));
        EXPECT_EQ(rig.vip->GetVIPPoints(), c.pointsRead);
        EXPECT_EQ(rig.Level(0), c.level0Read);
        EXPECT_EQ(rig.Level(1), c.level1Read);
        EXPECT_FALSE(rig.vip->showNotification);  // an untouched tag loads as saved
        bool found = false;
        for (const std::string& line : rig.scene.log().Texts()) found |= line.find(c.logged) != std::string::npos;
        EXPECT_TRUE(found) << "no log line naming " << c.logged;
    }
}

}  // namespace
}  // namespace drift
