/*
 * Opens the outpost panel on a single outpost and compares its slots, bars, texts and buttons with
 * the outpost's own state. Each test sets that state first, then either opens the panel, calls
 * Refresh for an immediate redraw, or lets the scene run so that the panel redraws itself. The
 * augment tests also put an AugmentManager into the scene, since the names and magnitudes come
 * from there, and the last test replaces the panel's hooks with recorders.
 */
#include "panels/OutpostMenu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ColourHelper.h"
#include "panels/PanelFixture.h"
#include "platform/widgets/Image.h"
#include "rewards/AugmentDisplay.h"
#include "rewards/AugmentManager.h"

namespace drift::test {
namespace {

const std::string kMenu = "Screens/OutpostMenu";
constexpr float kFrame = GameManagerFixture::kFrame;

// One outpost on a rock of half common, a quarter each uncommon and rare.
struct OutpostPanel : PanelFixture {
    Outpost* outpost = nullptr;
    OutpostPanel() {
        // A recognisable icon name, so a slot's image can be traced back to the ship type in it.
        catalogue->shipTemplates[0].uiSprite = "skiffIcon";
        AddAsteroids({Record({4, -2, 0}, "0.5,0.25,0.25,0,0", 2)});
        scene.Step(kFrame);
        outpost = Build(0);
    }
    Image* ImageAt(const std::string& path) { return At(path)->GetComponent<Image>(); }
    // A slot counts as open when its button can be pressed; locked slots are still there but
    // disabled.
    bool SlotOpen(int i) { return ButtonAt(kMenu + "/Slots/Slot" + std::to_string(i))->IsInteractable(); }
};

TEST(OutpostMenu, OpenShowsSlotsByLevelCargoByTierCompositionAndIncome) {
    OutpostPanel f;
    f.outpost->SetUpgradeLevel(2);
    f.outpost->SetShip(0, 0);
    f.outpost->cargo.commonMinerals = 5;  // of 25 tons
    f.outpost->cargo.rareMinerals = 5;
    f.gm->OpenOutpostMenu(f.outpost);
    ASSERT_TRUE(f.menu->IsOpen());

    EXPECT_EQ(f.TextAt(kMenu + "/Title")->text, f.outpost->OutpostName());
    // Level n opens slots 0 to n, so level 2 gives three of the twelve.
    for (int i = 0; i < 12; ++i) EXPECT_EQ(f.SlotOpen(i), i <= 2) << "slot " << i;  // slot 3 needs level 3
    EXPECT_TRUE(f.At(kMenu + "/Slots/Slot0/Ship")->activeSelf());
    EXPECT_EQ(f.ImageAt(kMenu + "/Slots/Slot0/Ship")->sprite, "skiffIcon");
    EXPECT_FALSE(f.At(kMenu + "/Slots/Slot1/Ship")->activeSelf());

    // The bars are stacked over a hold of 25: common 5 / 25 = 0.2, uncommon adds nothing, rare
    // brings it to 10 / 25 = 0.4, and the empty tiers above stay there.
    const float cargo[] = {0.2f, 0.2f, 0.4f, 0.4f, 0.4f};
    for (int i = 0; i < 5; ++i)
        EXPECT_FLOAT_EQ(f.ImageAt(kMenu + "/Cargo/Bar/Tier" + std::to_string(i))->FillAmount(), cargo[i]) << i;
    EXPECT_EQ(f.TextAt(kMenu + "/Composition/Tier0/Label")->text, "50% COMMON");
    EXPECT_EQ(f.TextAt(kMenu + "/Composition/Tier2/Label")->text, "25% RARE");
    // A tier with no share in the rock hides its row instead of reading 0%.
    EXPECT_FALSE(f.At(kMenu + "/Composition/Tier3")->activeSelf());
    EXPECT_EQ(f.TextAt(kMenu + "/Earning")->text,
              CurrencyController::FormatToString(f.outpost->GetTotalGoldPerSecond() * 60) + " PER MINUTE");
    // Keeps the income check above from passing with zero on both sides.
    EXPECT_GT(f.outpost->GetTotalGoldPerSecond(), 0);
}

// While open the panel keeps the cargo and the upgrade button's state up to date on its own.
TEST(OutpostMenu, OpenPanelFollowsCargoAndGoldEveryEighthOfASecond) {
    OutpostPanel f;
    f.SetGold(0);
    f.menu->Open(f.outpost);
    Button* upgrade = f.ButtonAt(kMenu + "/UpgradeButton");
    EXPECT_FALSE(upgrade->IsInteractable());
    EXPECT_EQ(f.TextAt(kMenu + "/UpgradeButton/Cost")->text, "200");

    // Exactly the price, which must already be enough. Nothing calls Refresh here, so only the
    // panel's own redraw can pick up the gold and the cargo, 12.5 of 25 tons.
    f.SetGold(200);
    f.outpost->cargo.commonMinerals = 12.5;
    f.scene.Advance(0.6);
    EXPECT_TRUE(upgrade->IsInteractable());
    EXPECT_FLOAT_EQ(f.ImageAt(kMenu + "/Cargo/Bar/Tier0")->FillAmount(), 0.5f);
}

TEST(OutpostMenu, UpgradeFromLevelTenReadsMaxAndStaysDisabled) {
    OutpostPanel f;
    f.outpost->SetUpgradeLevel(10);
    const double cost = f.outpost->GetUpgradeCost();
    // Three times the cost leaves twice the cost after one upgrade, so a second charge would show
    // in the balance.
    f.SetGold(cost * 3);
    f.menu->Open(f.outpost);
    Button* upgrade = f.ButtonAt(kMenu + "/UpgradeButton");
    EXPECT_EQ(f.TextAt(kMenu + "/UpgradeButton/Cost")->text, CurrencyController::FormatToString(cost));
    EXPECT_TRUE(upgrade->IsInteractable());
    EXPECT_TRUE(f.At(kMenu + "/UpgradeButton/Coin")->activeSelf());

    EXPECT_TRUE(upgrade->Click());
    // Level 11 is the last one, where MAX replaces the price and the coin is hidden.
    EXPECT_EQ(f.outpost->currentLevel, 11);
    EXPECT_DOUBLE_EQ(f.Gold(), cost * 2);
    EXPECT_EQ(f.TextAt(kMenu + "/UpgradeButton/Cost")->text, "MAX");
    EXPECT_FALSE(f.At(kMenu + "/UpgradeButton/Coin")->activeSelf());
    f.scene.Advance(0.5);  // the periodic redraw leaves the last level alone
    EXPECT_FALSE(upgrade->IsInteractable());
    f.menu->Upgrade();     // a call past the button does not leave the outpost's range either
    EXPECT_EQ(f.outpost->currentLevel, 11);
    EXPECT_DOUBLE_EQ(f.Gold(), cost * 2);
}

// Augment slots beyond the level are hidden; the text lists each effect once with its augments'
// magnitudes added up, in two columns from three effects on.
TEST(OutpostMenu, AugmentTextListsEachEffectOnceAndSplitsFromThreeEffects) {
    OutpostPanel f;
    auto* kinds = f.scene.CreateObject("Augments")->AddComponent<AugmentManager>();
    // Magnitudes are listed by tier from common upwards: a common mining augment gives 5 and an
    // uncommon one 10. The last string is the text template that the sum is put into.
    kinds->SetTemplates({{AugmentEffect::MineSpeed, {5, 10}, "mine", "DRILL", "+{0}% mining"},
                         {AugmentEffect::FlySpeed, {2}, "fly", "ENGINE", "+{0}% speed"},
                         {AugmentEffect::Capacity, {7}, "hold", "HOLD", "+{0}% cargo"}});
    constexpr Color kGreen{0, 1, 0, 1};
    // Only the uncommon colour is set, to a plain green that the icon check at the end can
    // recognise.
    f.scene.CreateObject("Colours")->AddComponent<ColourHelper>()->uncommonColour = kGreen;
    Text* left = f.TextAt(kMenu + "/AugmentTextLeft");
    Text* right = f.TextAt(kMenu + "/AugmentTextRight");
    f.outpost->SetUpgradeLevel(6);  // four augment slots

    f.menu->Open(f.outpost);
    EXPECT_EQ(left->text, "NO AUGMENTS");
    EXPECT_FALSE(right->gameObject().activeSelf());
    for (int i = 0; i < 5; ++i) EXPECT_EQ(f.At(kMenu + "/Augments/Augment" + std::to_string(i))->activeSelf(), i < 4) << i;

    f.outpost->SetAugment(0, {AugmentEffect::MineSpeed, Tier::Common});
    f.outpost->SetAugment(1, {AugmentEffect::FlySpeed, Tier::Common});
    // Redraws at once, so the test need not wait for the periodic update.
    f.menu->Refresh();
    EXPECT_EQ(left->text, "+5% mining\n+2% speed");
    EXPECT_FALSE(right->gameObject().activeSelf());

    f.outpost->SetAugment(2, {AugmentEffect::MineSpeed, Tier::Uncommon});
    f.outpost->SetAugment(3, {AugmentEffect::Capacity, Tier::Common});
    // Shows that a slot the level does not allow is ignored even when it holds an augment:
    // Efficiency appears in neither column below.
    f.outpost->SetAugment(4, {AugmentEffect::Efficiency, Tier::Legendary});  // beyond the four available
    f.menu->Refresh();
    // Mining is 5 + 10 = 15 in one line. The three effects are dealt out in turn, the first and
    // third to the left column and the second to the right.
    EXPECT_EQ(left->text, "+15% mining\n+7% cargo");
    EXPECT_EQ(right->text, "+2% speed");
    EXPECT_TRUE(right->gameObject().activeSelf());
    AugmentDisplay* third = f.At(kMenu + "/Augments/Augment2/Display")->GetComponent<AugmentDisplay>();
    EXPECT_TRUE(third->gameObject().activeSelf());
    // The symbol comes from the effect and its colour from the tier, here the uncommon mining
    // augment in slot 2.
    EXPECT_EQ(third->symbol->sprite, "mine");
    EXPECT_EQ(third->symbol->color, kGreen);
}

TEST(OutpostMenu, WithoutAugmentDataTheTextStillNamesTheEffect) {
    OutpostPanel f;
    f.scene.CreateObject("Augments")->AddComponent<AugmentManager>();  // no kinds in the scene
    f.outpost->SetAugment(0, {AugmentEffect::Capacity, Tier::Rare});
    f.menu->Open(f.outpost);
    // With no template to read, the magnitude counts as 0 and the effect falls back to a built-in
    // name.
    EXPECT_EQ(f.TextAt(kMenu + "/AugmentTextLeft")->text, "+0% CARGO CAPACITY");
}

TEST(OutpostMenu, ButtonsForwardToTheCameraAugmentWindowAndFirstOutpost) {
    OutpostPanel f;
    std::vector<GameObject*> panned;
    std::vector<int> augmentSlots;
    f.menu->panCamera = [&](GameObject* g) { panned.push_back(g); };
    // Records -1 for a wrong outpost, so comparing the slot list checks the outpost as well.
    f.menu->openAugmentMenu = [&](Outpost* o, int slot) { augmentSlots.push_back(o == f.outpost ? slot : -1); };
    // Must return without calling the camera hook, as there is no outpost to pan to.
    f.menu->PanToOutpost();  // nothing shown yet
    EXPECT_TRUE(panned.empty());

    f.menu->OpenOnFirstOutpost();
    EXPECT_EQ(f.menu->outpost, f.outpost);
    EXPECT_TRUE(f.ButtonAt(kMenu + "/ViewButton")->Click());
    EXPECT_EQ(panned, (std::vector<GameObject*>{&f.outpost->gameObject()}));
    EXPECT_TRUE(f.ButtonAt(kMenu + "/Augments/Augment0")->Click());
    EXPECT_EQ(augmentSlots, (std::vector<int>{0}));
}

}  // namespace
}  // namespace drift::test
