/*
 * Tests the outpost list: what each row shows, the order given by each sort mode, and how rows
 * appear and lead to the outpost panel. Rows are tabs under one list object, and their order on
 * screen is their order as children, which the fixture reads back as outpost indices. The three
 * outposts differ in distance, rock and ships so that the sort modes can be told apart.
 */
#include "panels/OutpostUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ColourHelper.h"
#include "panels/OutpostTab.h"
#include "panels/PanelFixture.h"
#include "platform/widgets/Image.h"
#include "rewards/AugmentManager.h"

namespace drift::test {
namespace {

constexpr float kFrame = GameManagerFixture::kFrame;
const std::string kScreen = "Screens/OutpostUI";
const std::string kList = kScreen + "/Scroll/List";

// Three outposts: 0 far on a common rock, 1 near on an uncommon one, 2 in between on a rare one;
// only outpost 0 has a ship.
struct OutpostList : PanelFixture {
    OutpostList() {
        // The rocks lie 12, 6 and 9 from the origin, which makes the order by distance 1, 2, 0.
        AddAsteroids({Record({12, 0, 0}, "1,0,0,0,0", 2), Record({0, 6, 0}, "0,1,0,0,0", 2), Record({0, -9, 0}, "0,0,1,0,0", 2)});
        scene.Step(kFrame);
        for (int i = 0; i < 3; ++i) Build(i);
        gm->GetOutpost(0)->SetShip(0, 0);
    }
    // Gives the outpost index of each row from top to bottom, whereas Tab finds a row by its
    // object name wherever it stands.
    std::vector<int> Shown() {
        std::vector<int> order;
        GameObject* list = At(kList);
        for (int i = 0; i < list->childCount(); ++i) order.push_back(list->GetChild(i)->GetComponent<OutpostTab>()->index);
        return order;
    }
    std::string Tab(int k) { return kList + "/Tab" + std::to_string(k); }
};

TEST(OutpostUI, OpeningListsEveryOutpostWithIncomeLevelRockAndAugments) {
    OutpostList f;
    constexpr Color kRed{1, 0, 0, 1};
    f.scene.CreateObject("Colours")->AddComponent<ColourHelper>()->epicColour = kRed;
    f.scene.CreateObject("Augments")->AddComponent<AugmentManager>()->SetTemplates(
        {{AugmentEffect::FlySpeed, {1, 2, 3, 4, 5}, "wing", "ENGINE", "+{0}%"}});
    Outpost* first = f.gm->GetOutpost(0);
    first->SetUpgradeLevel(2);  // two augment slots
    first->SetAugment(1, {AugmentEffect::FlySpeed, Tier::Epic});
    first->SetAugment(2, {AugmentEffect::FlySpeed, Tier::Epic});  // beyond what level 2 allows

    EXPECT_TRUE(f.ButtonAt("HUD/OutpostsButton")->Click());
    ASSERT_TRUE(f.outpostList->IsOpen());
    EXPECT_EQ(f.Shown(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(f.TextAt(f.Tab(0) + "/Name")->text, first->OutpostName());
    // The list shows income per second, while the outpost panel shows it per minute.
    EXPECT_EQ(f.TextAt(f.Tab(0) + "/Earning")->text, CurrencyController::FormatToString(first->GetTotalGoldPerSecond()) + "/sec");
    EXPECT_GT(first->GetTotalGoldPerSecond(), 0);
    // The shown level is one above the stored one: 2 reads LEVEL 3, and a new outpost reads LEVEL
    // 1.
    EXPECT_EQ(f.TextAt(f.Tab(0) + "/Level")->text, "LEVEL 3");
    EXPECT_EQ(f.TextAt(f.Tab(1) + "/Level")->text, "LEVEL 1");
    // The rock is all uncommon, so the common bar is empty and the next is full.
    EXPECT_FLOAT_EQ(f.At(f.Tab(1) + "/TierBar/Tier0")->GetComponent<Image>()->FillAmount(), 0);
    EXPECT_FLOAT_EQ(f.At(f.Tab(1) + "/TierBar/Tier1")->GetComponent<Image>()->FillAmount(), 1);

    std::vector<bool> icons;
    for (int i = 0; i < 5; ++i) icons.push_back(f.At(f.Tab(0) + "/Augments/Augment" + std::to_string(i))->activeSelf());
    // Slot 0 is empty, slot 1 is filled, and slot 2 is filled but not available at this level, so
    // only the second icon shows.
    EXPECT_EQ(icons, (std::vector<bool>{false, true, false, false, false}));
    Image* icon = f.At(f.Tab(0) + "/Augments/Augment1")->GetComponent<Image>();
    EXPECT_EQ(icon->sprite, "wing");
    EXPECT_EQ(icon->color, kRed);
}

TEST(OutpostUI, SortModesCycleByNameAndOrderTheRows) {
    OutpostList f;
    f.outpostList->Open();
    Button* sort = f.ButtonAt(kScreen + "/SortButton");
    Text* label = f.TextAt(kScreen + "/SortButton/Label");
    struct Step {
        const char* name;
        std::vector<int> order;
    };
    // Yield puts the rarest rock first: rare 2, uncommon 1, common 0. Earnings puts outpost 0
    // first, the one with a ship, and the others follow by index. The fourth click returns to the
    // default order.
    const Step steps[] = {{"DISTANCE", {1, 2, 0}}, {"YIELD", {2, 1, 0}}, {"EARNINGS", {0, 1, 2}}, {"DEFAULT", {0, 1, 2}}};
    for (const Step& s : steps) {
        f.At(f.Tab(2))->SetAsFirstSibling();  // every mode orders the rows afresh, DEFAULT included
        EXPECT_TRUE(sort->Click());
        EXPECT_EQ(label->text, s.name);
        EXPECT_EQ(f.Shown(), s.order) << s.name;
    }
    // A value outside the four modes falls back to the default name.
    EXPECT_EQ(OutpostSortModeName(OutpostSortMode(9)), "DEFAULT");
}

TEST(OutpostUI, NewOutpostGetsATabWithinASecondAndATabOpensItsPanel) {
    OutpostList f;
    f.outpostList->Open();
    f.AddAsteroids({GameManagerFixture::Record({3, 3, 0}, "1,0,0,0,0", 2)});
    f.Build(3);
    // Building does not add the row itself; the open list notices the new outpost on its next
    // periodic check, which 1.05 seconds is long enough to reach.
    EXPECT_EQ(f.At(kList)->childCount(), 3);
    f.scene.Advance(1.05);
    EXPECT_EQ(f.At(kList)->childCount(), 4);
    EXPECT_EQ(f.TextAt(f.Tab(3) + "/Name")->text, f.gm->GetOutpost(3)->OutpostName());

    EXPECT_TRUE(f.ButtonAt(f.Tab(1))->Click());
    EXPECT_TRUE(f.menu->IsOpen());
    EXPECT_EQ(f.menu->outpost, f.gm->GetOutpost(1));
}

}  // namespace
}  // namespace drift::test
