#include "panels/ShipSelection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "panels/PanelFixture.h"
#include "panels/ShipSlot.h"
#include "platform/widgets/Image.h"
#include "fleet/ShipUpgrade.h"
#include "tutorial/TutorialManager.h"

namespace drift::test {
namespace {

const std::string kPicker = "Screens/ShipSelection";
const std::string kMenu = "Screens/OutpostMenu";

// One outpost at level 1 (slots 0 and 1 open), a second catalogue type still locked and a third
// unlocked; the picker's triggers are recorded.
struct Picker : PanelFixture {
    Outpost* outpost = nullptr;
    ShipSelection* picker = nullptr;
    std::vector<std::string> triggers;
    ScopedSubscription<const std::string&> listening;

    Picker() {
        catalogue->shipTemplates[0].purchaseCost = 100;  // the first copy is 50, the second 133
        Ship locked = catalogue->shipTemplates[0];
        locked.shipName = "Hauler";
        locked.shipLevel = -1;
        Ship open = catalogue->shipTemplates[0];
        open.shipName = "Driller";
        open.purchaseCost = 500;
        open.uiSprite = "drillerIcon";
        catalogue->shipTemplates.push_back(locked);
        catalogue->shipTemplates.push_back(open);
        AddAsteroids({Record({4, -2, 0}, "1,0,0,0,0", 2)});
        scene.Step(kFrame);
        outpost = Build(0);
        outpost->SetUpgradeLevel(1);
        picker = At(kPicker)->GetComponent<ShipSelection>();
        listening.Bind(TutorialManager::Statics().OnTriggerStage, [this](const std::string& id) { triggers.push_back(id); });
    }
    static constexpr float kFrame = GameManagerFixture::kFrame;

    void OpenForSlot(int slot) {
        gm->OpenOutpostMenu(outpost);
        ASSERT_TRUE(ButtonAt(kMenu + "/Slots/Slot" + std::to_string(slot) + "/Pick")->Click());
        scene.Advance(0.6);  // past the show animation, so a close is not refused
    }
    std::string Tile(int ship) { return kPicker + "/Grid/Ship" + std::to_string(ship); }
    bool Shown(const std::string& path) { return At(path)->activeInHierarchy(); }
    int Stock(int ship) { return catalogue->Count(ship); }
};

TEST(ShipSelection, OpenedForASlotShowsOneTilePerTypeAndThePrompt) {
    Picker f;
    f.catalogue->shipTemplates[0].currentCount = 3;
    f.OpenForSlot(1);
    ASSERT_TRUE(f.picker->IsOpen());
    EXPECT_TRUE(f.picker->fromOutpost);
    EXPECT_EQ(f.picker->selectedOutpost, f.outpost);
    EXPECT_EQ(f.picker->selectedIndex, 1);
    EXPECT_EQ(f.triggers, std::vector<std::string>{"ships"});
    ASSERT_EQ(f.picker->allSlots.size(), 3u);

    EXPECT_EQ(f.TextAt(f.Tile(0) + "/Name")->text, "Skiff");
    EXPECT_EQ(f.TextAt(f.Tile(0) + "/Count")->text, "3");
    EXPECT_FALSE(f.Shown(f.Tile(0) + "/Lock"));
    EXPECT_TRUE(f.ButtonAt(f.Tile(0))->IsInteractable());
    // A locked type: covered, not pressable, its texts left as they were.
    EXPECT_TRUE(f.Shown(f.Tile(1) + "/Lock"));
    EXPECT_FALSE(f.ButtonAt(f.Tile(1))->IsInteractable());
    EXPECT_EQ(f.TextAt(f.Tile(1) + "/Name")->text, "");
    EXPECT_EQ(f.At(f.Tile(2) + "/Picture")->GetComponent<Image>()->sprite, "drillerIcon");

    EXPECT_EQ(f.TextAt(kPicker + "/SelectionName")->text, "PLEASE SELECT A SHIP ABOVE");
    for (const char* hidden : {"/Stats", "/BuyButton", "/EquipButton"}) EXPECT_FALSE(f.Shown(kPicker + hidden)) << hidden;
}

TEST(ShipSelection, SelectingShowsPriceStatsAndFiresJayOnlyForTheFirstType) {
    Picker f;
    f.SetGold(100);
    f.OpenForSlot(0);
    f.triggers.clear();

    ASSERT_TRUE(f.ButtonAt(f.Tile(2))->Click());
    EXPECT_TRUE(f.triggers.empty());
    EXPECT_EQ(f.TextAt(kPicker + "/SelectionName")->text, "Driller");
    EXPECT_EQ(f.TextAt(kPicker + "/BuyButton/Cost")->text, "500");
    EXPECT_FALSE(f.ButtonAt(kPicker + "/BuyButton")->IsInteractable());  // 500 > 100 gold
    EXPECT_FALSE(f.Shown(kPicker + "/EquipButton"));                     // none in stock

    ASSERT_TRUE(f.ButtonAt(f.Tile(0))->Click());
    EXPECT_EQ(f.triggers, std::vector<std::string>{"jay"});
    EXPECT_EQ(f.TextAt(kPicker + "/BuyButton/Cost")->text, "50");
    EXPECT_TRUE(f.ButtonAt(kPicker + "/BuyButton")->IsInteractable());
    EXPECT_TRUE(f.Shown(kPicker + "/Stats"));
    EXPECT_EQ(f.TextAt(kPicker + "/Stats/Speed/Value")->text, "2 m/s");
    EXPECT_EQ(f.TextAt(kPicker + "/Stats/Mine/Value")->text, "2 tons/s");
    EXPECT_EQ(f.TextAt(kPicker + "/Stats/Efficiency/Value")->text, "6 %");
    EXPECT_EQ(f.TextAt(kPicker + "/Stats/Capacity/Value")->text, "4 tons");

    // A locked type cannot be selected, from its tile or from the console.
    f.triggers.clear();
    EXPECT_FALSE(f.ButtonAt(f.Tile(1))->Click());
    f.picker->SelectShip(1);
    f.picker->SelectShip(7);
    EXPECT_EQ(f.picker->selectedShip, 0);
    EXPECT_TRUE(f.triggers.empty());
}

// The selected tile alone shows its highlight, frame and tint in its type's hull colour; it moves
// with the selection, never to a locked tile, and neither a new opening nor a type that is gone
// keeps a stale one.
TEST(ShipSelection, TheSelectedTileAloneIsHighlightedInItsHullColour) {
    Picker f;
    const Color red{1, 0, 0, 1}, green{0, 1, 0, 1};
    f.catalogue->shipTemplates[0].hullColour = red;
    f.catalogue->shipTemplates[2].hullColour = green;
    auto highlighted = [&] {
        std::vector<int> on;
        for (int k = 0; k < 3; ++k)
            if (f.Shown(f.Tile(k) + "/Highlight")) on.push_back(k);
        return on;
    };
    auto colourOf = [&](int k, const char* part) { return f.At(f.Tile(k) + "/Highlight/" + part)->GetComponent<Image>()->color; };
    f.OpenForSlot(0);
    EXPECT_EQ(highlighted(), std::vector<int>{});

    ASSERT_TRUE(f.ButtonAt(f.Tile(2))->Click());
    EXPECT_EQ(highlighted(), std::vector<int>{2});
    EXPECT_EQ(colourOf(2, "Frame"), green);
    const Color tint = colourOf(2, "Tint");
    EXPECT_EQ(Color(tint.r, tint.g, tint.b, 1), green);
    EXPECT_GT(tint.a, 0);
    EXPECT_LT(tint.a, 0.5f) << "the tint leaves the picture readable";

    ASSERT_TRUE(f.ButtonAt(f.Tile(0))->Click());
    EXPECT_EQ(highlighted(), std::vector<int>{0});
    EXPECT_EQ(colourOf(0, "Frame"), red);
    f.picker->SelectShip(1);  // locked
    EXPECT_EQ(highlighted(), std::vector<int>{0});
    f.scene.Advance(1.1);  // the once-a-second refresh keeps it
    EXPECT_EQ(highlighted(), std::vector<int>{0});

    // A new opening starts without a selection, so without a highlight, from its first frame.
    f.picker->Close();
    f.scene.Advance(1);
    f.gm->OpenOutpostMenu(f.outpost);
    ASSERT_TRUE(f.ButtonAt(kMenu + "/Slots/Slot1/Pick")->Click());
    EXPECT_EQ(f.picker->selectedShip, -1);
    EXPECT_EQ(highlighted(), std::vector<int>{});
    f.scene.Advance(0.6);

    // The selected type leaves the catalogue: its tile drops the highlight at the next refresh.
    ASSERT_TRUE(f.ButtonAt(f.Tile(2))->Click());
    f.catalogue->shipTemplates.pop_back();
    f.scene.Advance(1.1);
    EXPECT_EQ(highlighted(), std::vector<int>{});
}

TEST(ShipSelection, StatTextsKeepTheirDecimals) {
    struct Case { double value; std::string speed, mine, efficiency, capacity; };
    const Case cases[] = {
        {2.04, "2 m/s", "2.04 tons/s", "2.04 %", "2.04 tons"},
        {10.25, "10.3 m/s", "10.25 tons/s", "10.25 %", "10.25 tons"},
        {999.999, "1000 m/s", "1000 tons/s", "1000 %", "1000 tons"},
        {1500, "1500 m/s", "1.50k tons/s", "1500 %", "1.50k tons"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShipSelection::SpeedText(c.value), c.speed) << c.value;
        EXPECT_EQ(ShipSelection::EfficiencyText(c.value), c.efficiency) << c.value;
        EXPECT_EQ(ShipSelection::MineText(c.value), ShipUpgrade::FormatNumber(c.value) + " tons/s") << c.value;
        EXPECT_EQ(ShipSelection::CapacityText(c.value), ShipUpgrade::FormatNumber(c.value) + " tons") << c.value;
    }
}

TEST(ShipSelection, BuyingPaysAddsACopyAndRenewsTheTexts) {
    Picker f;
    f.SetGold(120);
    f.OpenForSlot(0);
    f.ButtonAt(f.Tile(0))->Click();
    f.triggers.clear();

    ASSERT_TRUE(f.ButtonAt(kPicker + "/BuyButton")->Click());
    EXPECT_EQ(f.Stock(0), 1);
    EXPECT_DOUBLE_EQ(f.ledger->GetCurrency(CurrencyType::Gold), 70);
    EXPECT_EQ(f.triggers, (std::vector<std::string>{"buy", "jay"}));  // "jay" again: the selection is renewed
    EXPECT_EQ(f.TextAt(f.Tile(0) + "/Count")->text, "1");
    EXPECT_TRUE(f.Shown(kPicker + "/EquipButton"));
    const double next = f.catalogue->GetCostToPurchase(0);
    EXPECT_EQ(f.TextAt(kPicker + "/BuyButton/Cost")->text, CurrencyController::FormatToString(next));
    EXPECT_EQ(f.ButtonAt(kPicker + "/BuyButton")->IsInteractable(), next <= 70);

    // Too little gold: nothing is paid, the trigger still fires.
    f.SetGold(1);
    f.triggers.clear();
    f.picker->BuyShip();
    EXPECT_EQ(f.Stock(0), 1);
    EXPECT_DOUBLE_EQ(f.ledger->GetCurrency(CurrencyType::Gold), 1);
    EXPECT_EQ(f.triggers.front(), "buy");
}

TEST(ShipSelection, BuyBeforeAnySelectionDoesNothing) {
    Picker f;
    f.SetGold(1000);
    f.OpenForSlot(0);
    f.picker->BuyShip();
    f.picker->ChooseShip();
    EXPECT_EQ(f.Stock(0), 0);
    EXPECT_DOUBLE_EQ(f.ledger->GetCurrency(CurrencyType::Gold), 1000);
}

// Into an empty slot, then over the ship there: the replaced copy goes back to the stock.
TEST(ShipSelection, EquipPutsACopyIntoTheSlotAndAReplacedOneBackIntoStock) {
    Picker f;
    f.catalogue->shipTemplates[0].currentCount = 1;
    f.catalogue->shipTemplates[2].currentCount = 1;
    f.OpenForSlot(1);
    f.ButtonAt(f.Tile(0))->Click();
    f.triggers.clear();
    ASSERT_TRUE(f.ButtonAt(kPicker + "/EquipButton")->Click());
    EXPECT_EQ(f.outpost->GetShipAtIndex(1), 0);
    EXPECT_EQ(f.Stock(0), 0);
    EXPECT_EQ(f.triggers, std::vector<std::string>{"select"});
    EXPECT_FALSE(f.picker->IsOpen());
    EXPECT_TRUE(f.Shown(kMenu + "/Slots/Slot1/Ship"));  // the outpost panel was redrawn

    f.scene.Advance(0.6);
    f.OpenForSlot(1);
    f.ButtonAt(f.Tile(2))->Click();
    ASSERT_TRUE(f.ButtonAt(kPicker + "/EquipButton")->Click());
    EXPECT_EQ(f.outpost->GetShipAtIndex(1), 2);
    EXPECT_EQ(f.Stock(2), 0);
    EXPECT_EQ(f.Stock(0), 1);  // the Skiff is back
    EXPECT_EQ(f.outpost->GetShipAtIndex(0), -1);
}

TEST(ShipSelection, OpenedFromElsewhereNeverEquipsButBuys) {
    Picker f;
    f.SetGold(100);
    f.catalogue->shipTemplates[0].currentCount = 2;
    f.OpenForSlot(0);  // remembers the outpost...
    f.picker->CloseInstant();
    f.picker->OpenFromElsewhere();  // ...but is not for it now
    f.picker->SelectShip(0);
    EXPECT_FALSE(f.Shown(kPicker + "/EquipButton"));
    f.picker->ChooseShip();
    EXPECT_EQ(f.outpost->GetShipAtIndex(0), -1);
    EXPECT_EQ(f.Stock(0), 2);
    f.picker->BuyShip();
    EXPECT_EQ(f.Stock(0), 3);
}

TEST(ShipSelection, DoubleTapEquipsOnce) {
    Picker f;
    f.catalogue->shipTemplates[0].currentCount = 2;
    f.gm->OpenOutpostMenu(f.outpost);
    f.ButtonAt(kMenu + "/Slots/Slot0/Pick")->Click();
    // At once, while the screen still animates in (its close is refused then).
    f.picker->SelectShip(0);
    f.triggers.clear();
    f.picker->ChooseShip();
    f.picker->ChooseShip();
    EXPECT_EQ(f.outpost->GetShipAtIndex(0), 0);
    EXPECT_EQ(f.Stock(0), 1);
    EXPECT_EQ(f.triggers, std::vector<std::string>{"select"});
    EXPECT_FALSE(f.Shown(kPicker + "/EquipButton"));
}

// The stock or the slot changed behind the open picker (the catalogue, an expedition, the console).
TEST(ShipSelection, StaleSelectionsAreCheckedWhenPressed) {
    Picker f;
    f.catalogue->shipTemplates[0].currentCount = 1;
    f.catalogue->shipTemplates[2].currentCount = 1;
    f.OpenForSlot(0);
    f.ButtonAt(f.Tile(0))->Click();
    ASSERT_TRUE(f.Shown(kPicker + "/EquipButton"));

    // The last Skiff went elsewhere: the equip refuses, and the next second hides the button.
    f.catalogue->RemoveShip(0);
    f.picker->ChooseShip();
    EXPECT_EQ(f.outpost->GetShipAtIndex(0), -1);
    EXPECT_EQ(f.Stock(0), 0);
    f.scene.Advance(1.1);
    EXPECT_FALSE(f.Shown(kPicker + "/EquipButton"));
    EXPECT_EQ(f.TextAt(f.Tile(0) + "/Count")->text, "0");

    // The slot was filled meanwhile: equipping replaces what is there now, and that copy returns.
    f.catalogue->AddShip(0);
    f.outpost->SetShip(0, 2);
    f.catalogue->RemoveShip(2);
    f.picker->SelectShip(0);
    f.picker->ChooseShip();
    EXPECT_EQ(f.outpost->GetShipAtIndex(0), 0);
    EXPECT_EQ(f.Stock(0), 0);
    EXPECT_EQ(f.Stock(2), 1);
}

TEST(ShipSelection, PickButtonsFollowTheOpenSlotsAndTheSlotButtonKeepsTheCatalogue) {
    Picker f;
    f.gm->OpenOutpostMenu(f.outpost);
    EXPECT_TRUE(f.ButtonAt(kMenu + "/Slots/Slot1/Pick")->IsInteractable());
    EXPECT_FALSE(f.ButtonAt(kMenu + "/Slots/Slot2/Pick")->IsInteractable());  // level 1 opens slots 0 and 1
    f.menu->PickSlot(2);
    f.menu->PickSlot(-1);
    f.menu->PickSlot(12);
    EXPECT_FALSE(f.picker->IsOpen());
    // A picker opened for a closed slot (a stale panel) does not equip it either.
    f.catalogue->shipTemplates[0].currentCount = 1;
    f.picker->Open(true, f.outpost, 5);
    f.picker->SelectShip(0);
    EXPECT_FALSE(f.picker->CanEquip());
    f.picker->ChooseShip();
    EXPECT_EQ(f.outpost->GetShipAtIndex(5), -1);
    EXPECT_EQ(f.Stock(0), 1);
    f.picker->CloseInstant();

    ASSERT_TRUE(f.ButtonAt(kMenu + "/Slots/Slot0")->Click());
    EXPECT_FALSE(f.picker->IsOpen());
    EXPECT_EQ(f.catalogue->targetOutpost, f.outpost);
}

}  // namespace
}  // namespace drift::test
