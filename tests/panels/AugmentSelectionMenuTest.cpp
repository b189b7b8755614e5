/*
 * Plays through the augment window in the main scene by pressing buttons at their scene paths,
 * then checks the stock, the outpost's multipliers and the texts on screen. Each test starts from
 * the fixture's open outpost panel and reaches the window by one of two routes. Coming from an
 * outpost slot lets it fit an augment there, while coming from the HUD allows only browsing and
 * crafting. After a press that opens or closes a panel, the tests usually advance the scene by 0.6
 * seconds before going on.
 */
#include "panels/AugmentSelectionMenu.h"

#include <gtest/gtest.h>

#include "field/Outpost.h"
#include "fleet/ShipManager.h"
#include "platform/widgets/Text.h"
#include "rewards/AugmentManager.h"
#include "scene/PlayerDriver.h"
#include "ui/UIScreen.h"

namespace drift {
namespace {

const std::string kWindow = "Canvas/Screens/AugmentSelectionMenu";
const std::string kPopup = "Canvas/Screens/AugmentPopup/Panel";
const std::string kOutpostPanel = "Canvas/Screens/OutpostMenu";

// The main scene with an outpost carrying a Skiff in slot 0, its panel open, and 60 gems.
struct WindowFixture {
    test::PlayerDriver p{5};
    Outpost* outpost = nullptr;
    AugmentManager* stock = nullptr;
    AugmentSelectionMenu* window = nullptr;

    // The order matters: the gold is credited before the outpost is built, the outpost exists
    // before the ship is targeted at it, and its marker can be pressed only once there is an
    // outpost to mark.
    WindowFixture() {
        GameManager& gm = p.game();
        gm.GetAsteroid(0)->SetState(AsteroidState::Scanned);
        p.ledger().AddCurrency(1000, CurrencyType::Gold, false);
        // Adds only the difference, so the balance ends at 60 whatever the ledger started with. At
        // 25 gems a craft, that pays for two and leaves 10, too few for a third.
        p.ledger().AddCurrency(60 - p.ledger().GetCurrency(CurrencyType::Diamonds), CurrencyType::Diamonds, false);
        gm.BuildOutpost(0);
        outpost = gm.GetOutpost(0);
        ShipManager::Instance()->Purchase(0);
        ShipManager::Instance()->SetTarget(outpost, 0);
        ShipManager::Instance()->SelectShip(0);
        p.Press("WorldCanvas/OutpostMarkers/OutpostMarker0/Button");
        p.scene.Advance(0.6);
        stock = AugmentManager::Instance();
        window = AugmentSelectionMenu::Instance();
    }
    std::string TextOf(const std::string& path) { return p.Find(path)->GetComponent<Text>()->text; }
    Button* ButtonOf(const std::string& path) { return p.Find(path)->GetComponent<Button>(); }
    double Gems() { return p.ledger().GetCurrency(CurrencyType::Diamonds); }
};

// From the outpost panel's slot: the window opens for it, a common tile's popup crafts from gems,
// ASSIGN fits the augment (a second tap does nothing), the outpost earns more and its panel shows it.
TEST(AugmentWindowScene, CraftAndAssignFromTheOutpostPanelRaisesTheOutpostsIncome) {
    WindowFixture f;
    ASSERT_TRUE(f.p.Press(kOutpostPanel + "/Augments/Augment0"));
    f.p.scene.Advance(0.6);
    ASSERT_TRUE(f.window->IsOpen());
    EXPECT_TRUE(f.window->fromSlot);
    EXPECT_FALSE(f.p.Find(kWindow + "/MoreButton")->activeSelf());

    // A common augment is paid for in gems, so the popup shows the gem icon and hides the augment
    // icon that a merge cost uses.
    ASSERT_TRUE(f.p.Press(kWindow + "/Lists/MineSpeed/Tiles/Tier0"));
    EXPECT_EQ(f.TextOf(kPopup + "/Cost/Text"), "25");
    EXPECT_TRUE(f.p.Find(kPopup + "/Cost/Gem")->activeSelf());
    EXPECT_FALSE(f.p.Find(kPopup + "/Cost/CostDisplay")->activeSelf());
    EXPECT_EQ(f.TextOf(kPopup + "/Count"), "0");
    EXPECT_EQ(f.TextOf(kPopup + "/Name"), "COMMON DRILL AUGMENT");
    // With none in stock there is nothing to assign yet.
    EXPECT_FALSE(f.ButtonOf(kPopup + "/AssignButton")->IsInteractable());

    ASSERT_TRUE(f.p.Press(kPopup + "/CraftButton"));
    ASSERT_TRUE(f.p.Press(kPopup + "/CraftButton"));
    // Two crafts take 2 x 25 from 60.
    EXPECT_EQ(f.Gems(), 10);
    EXPECT_EQ(f.TextOf(kPopup + "/Count"), "2");
    EXPECT_FALSE(f.ButtonOf(kPopup + "/CraftButton")->IsInteractable());  // 10 gems left
    EXPECT_FALSE(f.p.Press(kPopup + "/CraftButton", false));
    EXPECT_EQ(f.TextOf(kWindow + "/Lists/MineSpeed/Tiles/Tier0/Count"), "2");

    // Read while the slot is still empty, so the later ratio holds the augment's effect alone.
    const double before = f.outpost->GetGoldPerSecond();
    ASSERT_TRUE(f.p.Press(kPopup + "/AssignButton"));
    f.window->Assign();  // a second tap, before the window has gone
    // The first tap took one of the two in stock; if the second had fitted another, the count
    // would be 0.
    EXPECT_EQ(f.stock->GetCount(AugmentEffect::MineSpeed, Tier::Common), 1);
    ASSERT_NE(f.outpost->GetAugment(0), nullptr);
    EXPECT_EQ(f.outpost->GetAugment(0)->augmentTier, Tier::Common);
    EXPECT_DOUBLE_EQ(f.outpost->mineSpeedMult, 1.05);
    // The tolerance scales with the income, a billionth of it, because the multiplier may be
    // applied at a different point in the sum and round differently.
    EXPECT_NEAR(f.outpost->GetGoldPerSecond(), before * 1.05, before * 1e-9);
    f.p.scene.Advance(0.6);
    EXPECT_FALSE(f.window->IsOpen());
    EXPECT_TRUE(f.p.Find(kOutpostPanel + "/Augments/Augment0/Display")->activeSelf());
    EXPECT_EQ(f.TextOf(kOutpostPanel + "/AugmentTextLeft"), "+5% MINING SPEED");

    // EMPTY SLOT takes it back to the stock.
    ASSERT_TRUE(f.p.Press(kOutpostPanel + "/Augments/Augment0"));
    f.p.scene.Advance(0.6);
    ASSERT_TRUE(f.p.Press(kWindow + "/NoneButton"));
    // The removed augment joins the one left in stock, 1 + 1 = 2, and the mining multiplier drops
    // back to exactly 1.
    EXPECT_EQ(f.stock->GetCount(AugmentEffect::MineSpeed, Tier::Common), 2);
    EXPECT_EQ(f.outpost->GetAugment(0), nullptr);
    EXPECT_DOUBLE_EQ(f.outpost->mineSpeedMult, 1.0);
}

// Opened from the HUD the window only browses and crafts: no slot to fill, so nothing is fitted.
TEST(AugmentWindowScene, BrowsingCraftsAndMergesButFitsNothing) {
    WindowFixture f;
    // Four commons are the price of one uncommon, so this stock allows exactly one merge.
    for (int i = 0; i < 4; ++i) f.stock->AddAugment(AugmentEffect::Capacity, Tier::Common);
    f.p.Press(kOutpostPanel + "/CloseButton");
    f.p.scene.Advance(0.6);
    ASSERT_TRUE(f.p.Press("Canvas/HUD/AugmentsButton"));
    f.p.scene.Advance(0.6);
    ASSERT_TRUE(f.window->IsOpen());
    EXPECT_FALSE(f.window->fromSlot);
    EXPECT_TRUE(f.p.Find(kWindow + "/MoreButton")->activeSelf());
    EXPECT_TRUE(f.ButtonOf(kWindow + "/CraftAllButton")->IsInteractable());

    ASSERT_TRUE(f.p.Press(kWindow + "/Lists/Capacity/Tiles/Tier1"));
    EXPECT_EQ(f.TextOf(kPopup + "/Cost/Text"), "x4");
    EXPECT_TRUE(f.p.Find(kPopup + "/Cost/CostDisplay")->activeSelf());
    EXPECT_FALSE(f.p.Find(kPopup + "/Cost/Gem")->activeSelf());
    EXPECT_FALSE(f.p.Find(kPopup + "/AssignButton")->activeSelf());
    // Called directly because the button is hidden; without a slot to fill the call must leave the
    // outpost alone.
    f.window->Assign();
    EXPECT_EQ(f.outpost->GetAugment(0), nullptr);
    ASSERT_TRUE(f.p.Press(kPopup + "/CraftButton"));
    EXPECT_EQ(f.stock->GetCount(AugmentEffect::Capacity, Tier::Uncommon), 1);
    EXPECT_EQ(f.stock->GetCount(AugmentEffect::Capacity, Tier::Common), 0);
    EXPECT_EQ(f.TextOf(kWindow + "/Lists/Capacity/Tiles/Tier0/Count"), "0");
    // One uncommon and no commons remain, which is not enough for another merge.
    EXPECT_FALSE(f.ButtonOf(kWindow + "/CraftAllButton")->IsInteractable());
}

// MORE GEMS, shown while browsing, opens the gem shop over the window.
TEST(AugmentWindowScene, MoreGemsOpensTheGemShop) {
    WindowFixture f;
    f.p.Press(kOutpostPanel + "/CloseButton");
    f.p.scene.Advance(0.6);
    ASSERT_TRUE(f.p.Press("Canvas/HUD/AugmentsButton"));
    f.p.scene.Advance(0.6);
    ASSERT_TRUE(f.window->IsOpen());
    UIScreen* gemShop = f.p.Find("Canvas/Screens/GemShopScreen")->GetComponent<UIScreen>();
    // Confirms the shop starts closed, so that finding it open below can only come from the press.
    ASSERT_FALSE(gemShop->IsOpen());
    ASSERT_TRUE(f.p.Press(kWindow + "/MoreButton"));
    EXPECT_TRUE(gemShop->IsOpen());
}

}  // namespace
}  // namespace drift
