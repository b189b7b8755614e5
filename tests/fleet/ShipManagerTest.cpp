/*
 * Exercises the ship catalogue in play: unlocking, upgrading and buying types for gold, the panels
 * that show them, moving ships between stock and an outpost's slots, and saving and loading. The
 * fixture builds three types and their screen in one scene, sets the gold directly and records
 * upgrade events, tutorial triggers, sounds and analytics. Panels re-read the gold after an
 * action, and several tests rely on that even when the action was refused. The last two tests
 * leave the fixture aside and run through SaveManager, with a save file prepared in the memory
 * store.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/CurrencyController.h"
#include "core/GameTick.h"
#include "core/SaveDataWrapper.h"
#include "core/SaveDictionary.h"
#include "core/SaveManager.h"
#include "fleet/ShipManager.h"
#include "fleet/ShipUpgrade.h"
#include "fleet/ShipUpgradePrefab.h"
#include "platform/services/Services.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/LayoutGroup.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "records/StatTracker.h"
#include "rewards/AnalyticsManager.h"
#include "support/GameSounds.h"
#include "tutorial/TutorialHighlight.h"
#include "tutorial/TutorialManager.h"
#include "ui/AudioManager.h"
#include "ui/UIScreen.h"

namespace drift {
namespace {

// Sets the four stats to 10 so that gains on the panels are easy to read; the level stays at its
// default.
Ship Type(const char* name, double baseCost, double purchaseCost) {
    Ship s;
    s.shipName = name;
    s.uiSprite = std::string(name) + "_ui";
    s.baseCost = baseCost;
    s.purchaseCost = purchaseCost;
    s.miningSpeed = s.capacity = s.flySpeed = s.efficiency = 10;
    return s;
}

// -1 is an empty slot, and reading an index outside 0..11 gives -1 too.
class FakeSlots : public IShipSlots {
public:
    int GetShipAtIndex(int slot) const override { return slot >= 0 && slot < 12 ? slots[size_t(slot)] : -1; }
    void SetShip(int slot, int shipIndex) override { slots[size_t(slot)] = shipIndex; }
    std::array<int, 12> slots{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
};

// Counts refreshes, which shows whether a pick was carried through: a refused pick leaves the
// count alone.
class FakeMenu : public IRefreshable {
public:
    void Refresh() override { ++refreshes; }
    int refreshes = 0;
};

class ShipManagerTest : public ::testing::Test {
protected:
    // With tutorialDone false one stage stays in the tutorial's list, which makes it count as
    // running; with no stages it is done.
    void Build(bool tutorialDone = true) {
        scene.Build([&] {
            GameObject* m = scene.CreateObject("Managers");
            currency = m->AddComponent<CurrencyController>();
            currency->wasLoaded = true;  // no new-player gold
            stats = m->AddComponent<StatTracker>();
            stats->ids = {"shipsBought", "upgrades"};
            tutorial = m->AddComponent<TutorialManager>();
            if (!tutorialDone) {
                TutorialStage stage;
                stage.ID = "buy";
                tutorial->allStages = {stage};
            }
            test::UseGameSounds(*m->AddComponent<AudioManager>());
            analytics = m->AddComponent<AnalyticsManager>();
            ships = m->AddComponent<ShipManager>();
            // Prices the tests count on: unlocking costs baseCost (100, 100, 5000), and copies
            // start from purchaseCost, except the first copy of type 0 at 50.
            ships->shipTemplates = {Type("Skiff", 100, 1000), Type("Hauler", 100, 1000), Type("Driller", 5000, 8000)};
            ships->panelTemplate = ShipUpgradePrefab::Recipe();
            GameObject* ui = scene.CreateObject("UpgradesScreen");
            screen = ui->AddComponent<UIScreen>();
            ships->upgradesUI = screen;
            ships->upgradesParent = ShipUpgradePrefab::BuildList(scene, ui);
            ships->buttonText = ui->CreateChild("FormatLabel")->AddComponent<Text>();
            ships->purchaseCountText = ui->CreateChild("CountLabel")->AddComponent<Text>();
            ships->selectNone = ui->CreateChild("SelectNone");
            ships->outpostMenu = &menu;
            // Left closed, so a test that needs the open screen calls OpenMenu or OpenOnNone
            // first.
            ui->SetActive(false);
        });
        stats->LoadDefault();  // no save manager here: the statistics take their first-run state
        ships->LoadDefault();
        scene.Step(0.0f, 0.0f);  // components start: the analytics back end answers its check
        // Bound after LoadDefault, so the vectors hold just what the test itself causes.
        upgrades.Bind(ShipManager::Statics().OnShipUpgrade, [this](int i) { raised.push_back(i); });
        triggerSub.Bind(TutorialManager::Statics().OnTriggerStage, [this](const std::string& id) { triggers.push_back(id); });
    }
    void SetGold(double g) { currency->totalGold = g; }
    double Gold() const { return currency->totalGold; }
    std::vector<std::string> Sounds() { return scene.services().recordingAudio()->Keys(); }
    // What reached the analytics back end.
    const std::vector<RecordingAnalytics::Event>& Sent() { return scene.services().recordingAnalytics()->events; }
    void ClearSounds() { scene.services().recordingAudio()->plays.clear(); }
    ShipUpgrade& Panel(int i) { return *ships->upgradePanels.at(size_t(i)); }

    Scene scene;
    CurrencyController* currency = nullptr;
    StatTracker* stats = nullptr;
    TutorialManager* tutorial = nullptr;
    AnalyticsManager* analytics = nullptr;
    ShipManager* ships = nullptr;
    UIScreen* screen = nullptr;
    FakeMenu menu;
    std::vector<int> raised;
    std::vector<std::string> triggers;
    // Declared after the vectors, so the subscriptions are destroyed before the vectors their
    // callbacks fill.
    ScopedSubscription<int> upgrades;
    ScopedSubscription<const std::string&> triggerSub;
};

TEST_F(ShipManagerTest, NewPlayerOwnsNothingWithShipZeroUnlockedAndOnePanelPerType) {
    Build();
    EXPECT_EQ(ships->Level(0), 0);
    EXPECT_EQ(ships->Level(1), -1);
    EXPECT_EQ(ships->Level(3), -1);
    EXPECT_EQ(ships->GetTotalShipCount(), 0);
    EXPECT_EQ(ships->GetCostToPurchase(0), 50);
    ASSERT_EQ(ships->upgradePanels.size(), 3u);
    EXPECT_FALSE(Panel(0).unlockPanel->activeSelf());
    EXPECT_TRUE(Panel(1).unlockPanel->activeSelf());
    EXPECT_EQ(Panel(1).shipName->text, "Hauler");
    EXPECT_EQ(Panel(1).shipSprite->sprite, "Hauler_ui");
    EXPECT_EQ(Panel(1).unlockCost->text, "100");
    EXPECT_TRUE(raised.empty());
}

TEST_F(ShipManagerTest, UpgradeToPaysCountsAndPlaysMilestoneOnlyAtBoundaries) {
    Build();
    struct Case {
        int to;
        const char* sound;
    };
    // Levels 9 and 49 are boundaries, 1 and 10 are not; the last step also skips over many levels
    // in one call.
    const Case cases[] = {{1, "Upgrade"}, {9, "Milestone"}, {10, "Upgrade"}, {49, "Milestone"}};
    for (const auto& c : cases) {
        // Provides the exact sum plus 7: the 7 left over show that the charge matches the quoted
        // price.
        double cost = ships->GetCostToGetToLevel(0, c.to);
        int from = ships->Level(0);
        SetGold(cost + 7);
        scene.Advance(0.6);  // a new sound period, so a key heard in the last case can sound again
        ClearSounds();
        raised.clear();
        double upgradesBefore = stats->GetStat("upgrades");
        ships->UpgradeTo(0, c.to);
        EXPECT_EQ(ships->Level(0), c.to);
        EXPECT_EQ(Gold(), 7) << c.to;
        EXPECT_EQ(Sounds(), std::vector<std::string>{c.sound}) << c.to;
        EXPECT_EQ(stats->GetStat("upgrades") - upgradesBefore, c.to - from);
        // A paid upgrade raises the event twice, a refused one once, as the next test shows.
        EXPECT_EQ(raised, (std::vector<int>{0, 0}));
    }
    // Labels count from 1, so level 49 shows as 50.
    EXPECT_EQ(Panel(0).levelText->text, "Level 50");
}

TEST_F(ShipManagerTest, UpgradeWithoutGoldChangesNothingButStillRaisesAndRefreshes) {
    Build();
    SetGold(104);  // one level costs 105
    ships->Refresh();
    EXPECT_FALSE(Panel(0).upgradeButton->interactable);
    ships->UpgradeBy(0, 1);
    EXPECT_EQ(ships->Level(0), 0);
    EXPECT_EQ(Gold(), 104);
    EXPECT_EQ(raised, std::vector<int>{0});
    EXPECT_TRUE(Sounds().empty());
    SetGold(105);
    ships->UpgradeBy(0, 2);  // 215 needed: refused, but the panel now sees 105 gold
    EXPECT_TRUE(Panel(0).upgradeButton->interactable);
}

TEST_F(ShipManagerTest, UnlockGivesAFreeCopyNotCountedAsBoughtAndReportsIt) {
    Build();
    SetGold(100);
    Panel(1).Upgrade();
    EXPECT_EQ(ships->Level(1), 0);
    EXPECT_EQ(ships->Count(1), 1);
    // The free copy leaves the bought count at 0, so the next copy still costs the full starting
    // price of 1000, not the second price.
    EXPECT_EQ(ships->GetShip(1).totalPurchased, 0);
    EXPECT_EQ(ships->GetCostToPurchase(1), 1000);
    EXPECT_EQ(Gold(), 0);
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent()[0].name, "NewShipUnlock");
    EXPECT_EQ(Sent()[0].parameters, (std::vector<AnalyticsParameter>{{"ShipIndex", int64_t(1)}}));
    EXPECT_FALSE(Panel(1).unlockPanel->activeSelf());
}

TEST_F(ShipManagerTest, UnlockAttemptWithoutGoldIsStillReported) {
    Build();
    SetGold(99);
    // Type 2 costs 5000 to unlock, so this fails for lack of gold, and the event goes out all the
    // same.
    ships->UpgradeShip(2);
    EXPECT_EQ(ships->Level(2), -1);
    EXPECT_EQ(ships->Count(2), 0);
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_FALSE(Panel(2).unlockButton->interactable);
}

TEST_F(ShipManagerTest, UpgradeFormatsAimAtTheirTargetLevels) {
    Build();
    SetGold(1e12);
    ships->upgradeFormat = UpgradeFormat::TenLevels;
    ships->UpgradeShip(0);
    EXPECT_EQ(ships->Level(0), 10);
    ships->upgradeFormat = UpgradeFormat::NextBoundary;
    ships->UpgradeShip(0);
    // From 10 the next boundary is 49; the hundred after it are simply added, to 149.
    EXPECT_EQ(ships->Level(0), 49);
    ships->upgradeFormat = UpgradeFormat::HundredLevels;
    ships->UpgradeShip(0);
    EXPECT_EQ(ships->Level(0), 149);
}

TEST_F(ShipManagerTest, PastTheLastBoundaryNextBoundaryShowsMaxAndUpgradesNothing) {
    Build();
    // The last default boundary is 999999, so there is no next one to aim at; the huge sum of gold
    // rules out the price as the reason.
    ships->shipTemplates[0].shipLevel = 1000000;
    ships->upgradeFormat = UpgradeFormat::NextBoundary;
    SetGold(1e300);
    ships->UpgradeShip(0);
    EXPECT_EQ(ships->Level(0), 1000000);
    EXPECT_EQ(Panel(0).upgradeCost->text, "MAX");
    EXPECT_FALSE(Panel(0).upgradeButton->interactable);
}

TEST_F(ShipManagerTest, PurchasePaysCountsAndPlaysConfirmAndRefusalStillRefreshes) {
    Build();
    // 60 - 50 leaves 10, and the price of the next copy then jumps to 1333, shown as 1.33k.
    SetGold(60);
    ships->Purchase(0);
    EXPECT_EQ(Gold(), 10);
    EXPECT_EQ(ships->Count(0), 1);
    EXPECT_EQ(ships->GetShip(0).totalPurchased, 1);
    EXPECT_EQ(stats->GetStat("shipsBought"), 1);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"Confirm"});
    EXPECT_EQ(Panel(0).countText->text, "1");
    EXPECT_EQ(Panel(0).buyCost->text, "1.33k");
    // Enables the button first, so the refusal below has something to switch off.
    SetGold(2000);
    ships->Refresh();
    EXPECT_TRUE(Panel(0).buyButton->interactable);
    SetGold(1332);
    ships->Purchase(0);  // refused, yet the panel re-reads the gold
    EXPECT_EQ(ships->Count(0), 1);
    EXPECT_FALSE(Panel(0).buyButton->interactable);
    EXPECT_EQ(stats->GetStat("shipsBought"), 1);
}

TEST_F(ShipManagerTest, MaxPurchasableIsZeroForNegativeOrNaNGoldAndOutsideTheCatalogue) {
    Build();
    // Every ordering comparison with NaN is false, so a search that stops once the price exceeds
    // the gold would not stop by itself.
    const double golds[] = {-1, std::numeric_limits<double>::quiet_NaN()};
    for (double g : golds) {
        SetGold(g);
        EXPECT_EQ(ships->GetMaxPurchasable(0), 0) << g;
    }
    SetGold(1e9);
    // Outside the catalogue the queries answer 0, or -1 for the level, instead of failing.
    EXPECT_EQ(ships->GetMaxPurchasable(7), 0);
    EXPECT_EQ(ships->GetMaxPurchasable(-1), 0);
    EXPECT_EQ(ships->GetCostForCount(7, 3), 0);
    EXPECT_EQ(ships->Count(7), 0);
    EXPECT_EQ(ships->Level(7), -1);
}

TEST_F(ShipManagerTest, BuyMaxWithTooLittleGoldOffersOneDisabledCopy) {
    Build();
    // Unlocked by hand without buying, so the first copy costs 1000 and 999 is one short.
    ships->shipTemplates[1].shipLevel = 0;
    SetGold(999);
    ships->SetPurchaseCount(PurchaseCount::BuyMax);
    // No copy is affordable, yet the button shows the price to save for rather than BUY 0.
    EXPECT_EQ(Panel(1).buyText->text, "BUY 1");
    EXPECT_EQ(Panel(1).buyCost->text, "1k");
    EXPECT_FALSE(Panel(1).buyButton->interactable);
    // Copies climb by about a third each time: three cost 4110 in all.
    SetGold(1000 + 1333 + 1777);
    ships->Refresh();
    EXPECT_EQ(Panel(1).buyText->text, "BUY 3");
    EXPECT_TRUE(Panel(1).buyButton->interactable);
}

TEST_F(ShipManagerTest, BuyShipBuysUpToTheCountThenFiresBuy) {
    Build();
    ships->SetPurchaseCount(PurchaseCount::BuyTen);
    // The third copy would cost 1777, so buying stops with 100 left although ten were asked for.
    SetGold(50 + 1333 + 100);  // two copies, not three
    Panel(0).BuyShip();
    EXPECT_EQ(ships->Count(0), 2);
    EXPECT_EQ(Gold(), 100);
    EXPECT_EQ(triggers, std::vector<std::string>{"buy"});
    EXPECT_EQ(Panel(0).buyText->text, "BUY 10");
}

TEST_F(ShipManagerTest, PanelStatTextsShowTheGainOfTheNextUpgrade) {
    Build();
    // The next level brings 1.5714 more, rounded to 1.57. Capacity, speed and efficiency would not
    // change at that step, so they show no gain.
    EXPECT_EQ(Panel(0).mineText->text, "10 t/s <color=#00aa11>+1.57</color>");
    EXPECT_EQ(Panel(0).capacityText->text, "10 tons");
    EXPECT_EQ(Panel(0).speedText->text, "10 m/s");
    EXPECT_EQ(Panel(0).efficiencyText->text, "10 %");
    EXPECT_EQ(Panel(0).levelText->text, "Level 1");
    ships->upgradeFormat = UpgradeFormat::NextBoundary;
    ships->Refresh();
    EXPECT_EQ(Panel(0).mineText->text, "10 t/s <color=#00aa11>+19.62</color>");
    // Efficiency moves by the time level 9 is reached, so the +1 appears under this format and not
    // under the single step.
    EXPECT_EQ(Panel(0).efficiencyText->text, "10 % <color=#00aa11>+1</color>");
    EXPECT_FLOAT_EQ(Panel(0).nextBoost->value(), 0.0f);
}

TEST_F(ShipManagerTest, PrefabNamesItsPartsAndBindsTheButtonsToThePanel) {
    Build();
    GameObject& root = Panel(1).gameObject();
    const char* paths[] = {"ShipIcon", "ShipName", "LevelText", "NextBoost", "Stats/SpeedText", "Stats/MineText",
                           "Stats/CapacityText", "Stats/EfficiencyText", "CountText", "UpgradeButton/UpgradeCost",
                           "BuyButton/BuyText", "BuyButton/BuyCost", "UnlockPanel/UnlockButton/UnlockCost"};
    // Compared with each part's opposite corners, which is enough for upright rectangles to prove
    // that no part leaves the panel.
    Rect bounds = root.GetComponent<RectTransform>()->WorldRect();
    for (const char* path : paths) {
        GameObject* part = root.Find(path);
        ASSERT_NE(part, nullptr) << path;
        Rect r = part->GetComponent<RectTransform>()->WorldRect();
        EXPECT_TRUE(bounds.Contains(r.min()) && bounds.Contains(r.max())) << path << " leaves the panel";
    }
    // The build left the screen inactive; it has to be open before its buttons are clicked.
    ships->OpenMenu();
    // 100 unlocks the type and brings one free copy, 1000 buys the second, and nothing is left.
    SetGold(100 + 1000);
    ships->Refresh();
    root.Find("UnlockPanel/UnlockButton")->GetComponent<Button>()->Click();
    EXPECT_EQ(ships->Level(1), 0);
    root.Find("BuyButton")->GetComponent<Button>()->Click();
    EXPECT_EQ(ships->Count(1), 2);
    EXPECT_EQ(Gold(), 0);
}

TEST_F(ShipManagerTest, PanelsStackTopToBottomInsideTheScreenWidth) {
    Build();
    // Lays the list out at once, so the sizes below are current without a frame passing.
    ships->upgradesParent->GetComponent<LayoutGroup>()->Rebuild();
    float spacing = ShipUpgradePrefab::kPanelSpacing;
    // One spacing above the first panel and one below each.
    EXPECT_FLOAT_EQ(ships->upgradesParent->GetComponent<RectTransform>()->Size().y,
                    spacing + 3 * (ShipUpgradePrefab::kPanelHeight + spacing));
    Rect list = ships->upgradesParent->GetComponent<RectTransform>()->WorldRect();
    for (int i = 0; i < 3; ++i) {
        Rect r = Panel(i).gameObject().GetComponent<RectTransform>()->WorldRect();
        EXPECT_GE(r.x, list.x) << i;
        EXPECT_LE(r.max().x, list.x + ShipUpgradePrefab::kScreenWidth) << i;
        // y grows upwards, so each panel's top lies one height and one spacing below the previous
        // one.
        float expectedTop = list.max().y - spacing - float(i) * (ShipUpgradePrefab::kPanelHeight + spacing);
        EXPECT_FLOAT_EQ(r.max().y, expectedTop) << i;
    }
}

TEST(ShipUpgradeFormat, NumberFormKeepsUpToTwoDecimalsBelowAThousand) {
    // Rounded on the double's own value: 0.125 is an exact half and goes up, while the doubles nearest
    // 1.115 and 2.675 lie just below their halves (their product by 100 would round onto the half).
    const std::pair<double, const char*> cases[] = {
        {0, "0"},          {10, "10"},       {11.5714, "11.57"}, {0.125, "0.13"}, {10.2, "10.2"},
        {999.994, "999.99"}, {1.115, "1.11"}, {2.675, "2.67"},   {0.285, "0.28"}, {1500, "1.5k"}};
    for (auto [value, text] : cases) EXPECT_EQ(ShipUpgrade::FormatNumber(value), text) << value;
}

TEST_F(ShipManagerTest, SecondTickRefreshesPanelsOnlyWhileTheScreenIsOpen) {
    Build();
    SetGold(5000);
    GameTick::Of(scene).OnSecondUpdate.Raise();
    // 50 would buy a copy, but the tick passes over a closed screen.
    EXPECT_FALSE(Panel(0).buyButton->interactable);
    ships->OpenMenu();
    GameTick::Of(scene).OnSecondUpdate.Raise();
    EXPECT_TRUE(Panel(0).buyButton->interactable);
    ships->gameObject().SetActive(false);  // unsubscribes
    SetGold(0);
    GameTick::Of(scene).OnSecondUpdate.Raise();
    // Still enabled with no gold: the tick did not reach the inactive manager.
    EXPECT_TRUE(Panel(0).buyButton->interactable);
}

TEST_F(ShipManagerTest, NextAvailableSeesAffordableUnlocksAndBoundaryUpgrades) {
    Build();
    // 99 would buy a first copy for 50, yet copies do not count here, just unlocks and boundary
    // upgrades.
    SetGold(99);
    EXPECT_FALSE(ships->GetNextAvailable());
    SetGold(100);  // ship 1 unlocks for 100
    EXPECT_TRUE(ships->GetNextAvailable());
    // Unlocks both other types, so that the cheap unlock no longer answers. Type 1 has the same
    // baseCost as type 0, and type 2 a higher one, so the sum for type 0 is the lowest that can
    // help.
    ships->shipTemplates[1].shipLevel = ships->shipTemplates[2].shipLevel = 0;
    SetGold(ships->GetCostToGetToLevel(0, 9));
    EXPECT_TRUE(ships->GetNextAvailable());
    SetGold(ships->GetCostToGetToLevel(0, 9) - 1);
    EXPECT_FALSE(ships->GetNextAvailable());
}

TEST_F(ShipManagerTest, SelectShipSwapsStockWithTheSlotAndClosesTheScreen) {
    Build();
    FakeSlots outpost;
    outpost.slots[2] = 1;
    ships->shipTemplates[0].currentCount = 2;
    ships->SetTarget(&outpost, 2);
    EXPECT_TRUE(ships->selectNone->activeSelf());
    ships->OpenMenu();
    scene.Advance(UIScreen::kTransitionSeconds);  // a screen refuses to close while it opens
    Panel(0).SelectShip();
    // The ship of type 1 goes from the slot back to stock and one of type 0 takes its place: 2 - 1
    // = 1 and 0 + 1 = 1.
    EXPECT_EQ(outpost.slots[2], 0);
    EXPECT_EQ(ships->Count(0), 1);
    EXPECT_EQ(ships->Count(1), 1);
    EXPECT_EQ(triggers, (std::vector<std::string>{"ships", "select"}));
    EXPECT_FALSE(screen->IsOpen());
    EXPECT_EQ(menu.refreshes, 1);

    // The target outlives the closed screen, so the slot can still be emptied and its ship goes
    // back to stock.
    ships->SelectNone();
    EXPECT_EQ(outpost.slots[2], -1);
    EXPECT_EQ(ships->Count(0), 2);
}

TEST_F(ShipManagerTest, PickingDoesNothingWithoutATargetOrStock) {
    Build();
    FakeSlots outpost;
    Panel(0).SelectShip();  // no copy in stock
    ships->shipTemplates[0].currentCount = 1;
    ships->OpenOnNone();
    EXPECT_FALSE(ships->selectNone->activeSelf());
    Panel(0).SelectShip();  // no outpost targeted
    ships->SelectNone();
    // A slot of -1 means no target even though an outpost is given.
    ships->SetTarget(&outpost, -1);
    ships->SelectShip(0);
    EXPECT_EQ(ships->Count(0), 1);
    // A pick that succeeds closes the screen, so an open one shows that none went through.
    EXPECT_TRUE(screen->IsOpen());
    EXPECT_EQ(menu.refreshes, 0);
}

// The console reaches SelectShip directly: without a copy in stock it must not drive the stock
// below zero or fill the slot from nothing.
TEST_F(ShipManagerTest, SelectShipWithoutACopyInStockLeavesSlotAndStock) {
    Build();
    FakeSlots outpost;
    outpost.slots[0] = 1;
    ships->SetTarget(&outpost, 0);
    ships->SelectShip(0);
    EXPECT_EQ(ships->Count(0), 0);
    // The ship already in the slot is not handed back either, or a refused pick would create
    // stock.
    EXPECT_EQ(ships->Count(1), 0);
    EXPECT_EQ(outpost.slots[0], 1);
    ships->SelectShip(7);  // not in the catalogue
    EXPECT_EQ(outpost.slots[0], 1);
    EXPECT_EQ(menu.refreshes, 0);
}

// Levels only rise: a lower target was a free downgrade that took levels off "upgrades".
TEST_F(ShipManagerTest, UpgradeToALowerOrEqualLevelChangesNothing) {
    Build();
    SetGold(1e9);
    ships->UpgradeTo(0, 20);
    const double gold = Gold(), upgrades = stats->GetStat("upgrades");
    ASSERT_EQ(upgrades, 20);
    for (int to : {5, 20, 0, -1}) {
        ships->UpgradeTo(0, to);
        EXPECT_EQ(ships->Level(0), 20) << to;
        EXPECT_EQ(Gold(), gold) << to;
        EXPECT_EQ(stats->GetStat("upgrades"), upgrades) << to;
    }
    ships->UpgradeTo(1, -1);  // a locked type "upgraded" to locked gets no free copy
    EXPECT_EQ(ships->Count(1), 0);
    EXPECT_EQ(ships->Level(1), -1);
}

TEST_F(ShipManagerTest, CycleButtonsClickButChangeNothingDuringTheTutorial) {
    Build(false);
    ships->CycleFormat();
    scene.Advance(0.6);  // the second Click falls in a new sound period
    ships->CyclePurchaseCount();
    EXPECT_EQ(ships->upgradeFormat, UpgradeFormat::OneLevel);
    EXPECT_EQ(ships->purchaseCount, PurchaseCount::BuyOne);
    ASSERT_EQ(scene.services().recordingAudio()->plays.size(), 2u);
    EXPECT_EQ(scene.services().recordingAudio()->plays[0].key, "Click");
    EXPECT_FLOAT_EQ(scene.services().recordingAudio()->plays[0].volume, 0.75f);
    // Nor may the upgrade button be used, however rich the player.
    SetGold(1e9);
    Panel(0).Upgrade();
    ships->Refresh();
    EXPECT_EQ(ships->Level(0), 0);
    EXPECT_FALSE(Panel(0).upgradeButton->interactable);
    FakeSlots outpost;
    ships->SetTarget(&outpost, 0);
    // Emptying a slot stays hidden during the tutorial, even with an outpost targeted.
    EXPECT_FALSE(ships->selectNone->activeSelf());
}

TEST_F(ShipManagerTest, CycleButtonsWrapAroundWithTheirLabels) {
    Build();
    std::vector<std::string> formats, counts;
    // Four formats and three counts: one press more than that shows the wrap back to the label
    // seen first.
    for (int i = 0; i < 5; ++i) {
        ships->CycleFormat();
        formats.push_back(ships->buttonText->text);
    }
    for (int i = 0; i < 4; ++i) {
        ships->CyclePurchaseCount();
        counts.push_back(ships->purchaseCountText->text);
    }
    EXPECT_EQ(formats, (std::vector<std::string>{"x10", "x100", "NEXT", "x1", "x10"}));
    EXPECT_EQ(counts, (std::vector<std::string>{"10", "MAX", "1", "10"}));
}

TEST_F(ShipManagerTest, TutorialMenuShowsOnlyTheFirstPanelAndPointsTheHighlight) {
    Build();
    ships->selectNone->SetActive(true);
    // Step 1 points at the buy button, 2 at the ship icon. 0 asks for no highlight, so requests
    // stays at 2, and 3 brings the hidden panels back.
    ships->TutorialMenu(1);
    EXPECT_TRUE(Panel(0).gameObject().activeSelf());
    EXPECT_FALSE(Panel(1).gameObject().activeSelf());
    EXPECT_FALSE(Panel(2).gameObject().activeSelf());
    EXPECT_FALSE(ships->selectNone->activeSelf());
    TutorialHighlight& h = TutorialHighlight::Statics();
    EXPECT_EQ(h.target, Panel(0).GetBuyButton());
    EXPECT_FLOAT_EQ(h.radius, 0.05f);
    EXPECT_EQ(h.mode, HighlightType::Screen);
    ships->TutorialMenu(2);
    EXPECT_EQ(h.target, Panel(0).GetShipIcon());
    ships->TutorialMenu(0);
    EXPECT_EQ(h.requests, 2);
    ships->TutorialMenu(3);
    EXPECT_TRUE(Panel(2).gameObject().activeSelf());
}

TEST_F(ShipManagerTest, SaveWritesOneRecordPerTypeAndLoadRestoresThem) {
    Build();
    ships->shipTemplates[1].currentCount = 3;
    ships->shipTemplates[1].shipLevel = 12;
    ships->shipTemplates[1].totalPurchased = 5;
    SaveDictionary dict;
    ships->Save(dict);
    ASSERT_EQ(dict.Size(), 3u);
    // The fields are stock, level and bought count, in that order; the tag ends in the type's
    // index.
    EXPECT_EQ(std::get<std::string>(*dict.Find("w0s1")), "3, 12, 5");
    EXPECT_EQ(std::get<std::string>(*dict.Find("w0s0")), "0, 0, 0");

    SaveData data;
    for (auto& [tag, value] : dict.Entries()) data.Set(tag, value);
    // Resets the catalogue, so the values checked next can come just from the records.
    ships->LoadDefault();
    raised.clear();
    ships->Load(SaveDataWrapper(data));
    EXPECT_EQ(ships->Count(1), 3);
    EXPECT_EQ(ships->Level(1), 12);
    EXPECT_EQ(ships->GetShip(1).totalPurchased, 5);
    // Loading raises the upgrade event once for each type, so listeners take over the restored
    // levels.
    EXPECT_EQ(raised, (std::vector<int>{0, 1, 2}));
    scene.Step(1.0f / 60);  // the old panels go at the end of the frame
    EXPECT_EQ(ships->upgradePanels.size(), 3u);
    // A load builds new panels; three children show that the old ones are gone and not just
    // forgotten.
    EXPECT_EQ(scene.Find("UpgradesScreen/UpgradeList")->childCount(), 3);
}

// A damaged record costs that type only: the others load, and the catalogue plays on without throwing.
TEST_F(ShipManagerTest, DamagedRecordIsSkippedAndTheOtherTypesLoad) {
    Build();
    SaveData data;
    // Three fields with one unreadable: the stock of 2 is kept and the level reads 0. Two fields,
    // as in the next record, make the whole record unusable.
    data.Set("w0s0", std::string("2, x, 4"));
    data.Set("w0s1", std::string("3, 12"));
    data.Set("w0s2", std::string("1, 7, 1"));
    EXPECT_NO_THROW(ships->Load(SaveDataWrapper(data)));
    EXPECT_EQ(ships->Level(0), 0);  // a middle field that is not a number reads as 0
    EXPECT_EQ(ships->Count(0), 2);
    EXPECT_EQ(ships->Level(1), -1);  // kept as it was
    EXPECT_EQ(ships->Level(2), 7);
    EXPECT_EQ(ships->upgradePanels.size(), 3u);
    EXPECT_TRUE(scene.log().Contains("w0s1"));
    EXPECT_TRUE(scene.log().Contains("w0s0"));  // the unreadable level is named too
}

// Saved stock, bought counts and levels beyond what any amount of gold can buy are brought back to
// the most the prices allow (the next step costs more than a double holds), each with a line naming
// the tag; nothing can then overflow or become cheap again.
TEST_F(ShipManagerTest, LoadedCountsAndLevelsAreKeptToWhatThePricesAllow) {
    Build();
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    SaveData data;
    data.Set("w0s0", std::string("2147483647, 2147483647, 2147483647"));
    data.Set("w0s1", std::string("-3, -7, -5"));
    data.Set("w0s2", std::string("4, 30, 6"));
    ships->Load(SaveDataWrapper(data));
    const Ship& big = ships->GetShip(0);
    EXPECT_LT(big.shipLevel, kMax);
    EXPECT_GT(big.shipLevel, 10000);
    // The level is cut to the point where one more step costs infinity, more than any gold.
    EXPECT_TRUE(std::isinf(ships->GetLevelUpCost(0, 1)));
    // The last copy bought still had a finite price and the next has none, so the count sits
    // exactly at the limit.
    EXPECT_TRUE(std::isfinite(ships->GetCostToPurchase(0, big.totalPurchased - 1)));
    EXPECT_TRUE(std::isinf(ships->GetCostToPurchase(0)));
    // One more than bought is possible, because unlocking gives a free copy.
    EXPECT_LE(big.currentCount, big.totalPurchased + 1);
    EXPECT_GT(big.currentCount, 1000);
    // Negative fields are raised to the lowest valid values: -1 for a locked level, 0 for stock
    // and bought count.
    EXPECT_EQ(ships->Level(1), -1);
    EXPECT_EQ(ships->Count(1), 0);
    EXPECT_EQ(ships->GetShip(1).totalPurchased, 0);
    EXPECT_EQ(ships->SaveShip(2), "4, 30, 6");  // reachable values stay exactly as saved
    EXPECT_TRUE(scene.log().Contains("w0s0"));
    EXPECT_TRUE(scene.log().Contains("w0s1"));
    EXPECT_FALSE(scene.log().Contains("w0s2"));

    // The most that gold can buy stays the most: a copy costs more than any gold, the stock cannot wrap.
    SetGold(1e308);
    // Copied first, because big is a reference to the live ship and changes with it.
    const int32_t stock = big.currentCount;
    ships->Purchase(0);
    // The purchase is refused at an infinite price; the ship added here comes without payment, so
    // the stock rises by exactly 1.
    ships->AddShip(0);
    EXPECT_EQ(ships->Count(0), stock + 1);
    EXPECT_GT(ships->GetTotalShipCount(), 0);
}

}  // namespace
}  // namespace drift

namespace drift {
namespace {

// Through the save frame: the catalogue is found as a participant, restored from the file, and a
// damaged record is logged by its tag while the other types still load.
TEST(ShipManagerSaving, SaveFrameRestoresRecordsAndLogsADamagedOne) {
    Scene scene;
    SaveData file;
    file.Set("w0s0", std::string("1, 3, 1"));
    file.Set("w0s1", std::string("4"));
    // Placed in the store before the build, so it is there when SaveManager loads.
    scene.services().memoryStore()->Files()["Drift1/saveData.txt"] = file;
    ShipManager* ships = nullptr;
    scene.Build([&] {
        GameObject* m = scene.CreateObject("Managers");
        ships = m->AddComponent<ShipManager>();
        ships->shipTemplates = {Type("Skiff", 100, 1000), Type("Hauler", 100, 1000)};
        m->AddComponent<SaveManager>();
    });
    scene.Step(1.0f / 60);
    EXPECT_EQ(ships->Level(0), 3);
    EXPECT_EQ(ships->Count(0), 1);
    EXPECT_EQ(ships->Level(1), -1);
    EXPECT_TRUE(scene.log().Contains("w0s1"));
    // Pausing writes the save; the good record comes out as it went in.
    scene.SetPaused(true);
    EXPECT_EQ(scene.services().memoryStore()->Files()["Drift1/saveData.txt"].GetText("w0s0"), "1, 3, 1");
}

// What the player does after a load that met a damaged record is saved: the catalogue is not left
// holding the file's old values for the rest of the run.
TEST(ShipManagerSaving, ProgressAfterADamagedRecordIsSaved) {
    Scene scene;
    SaveData file;
    file.Set("w0s0", std::string("1, 3, 1"));
    file.Set("w0s1", std::string("4"));
    scene.services().memoryStore()->Files()["Drift1/saveData.txt"] = file;
    ShipManager* ships = nullptr;
    CurrencyController* ledger = nullptr;
    scene.Build([&] {
        GameObject* m = scene.CreateObject("Managers");
        ledger = m->AddComponent<CurrencyController>();
        ships = m->AddComponent<ShipManager>();
        ships->shipTemplates = {Type("Skiff", 100, 1000), Type("Hauler", 100, 1000)};
        m->AddComponent<SaveManager>();
    });
    scene.Step(1.0f / 60);
    ledger->totalGold = 1e6;
    ships->Purchase(0);
    ships->UpgradeBy(0, 2);
    scene.SetPaused(true);
    // One copy bought and two levels gained on top of 1, 3, 1: stock 2, level 5, bought 2.
    EXPECT_EQ(scene.services().memoryStore()->Files()["Drift1/saveData.txt"].GetText("w0s0"), "2, 5, 2");
}

}  // namespace
}  // namespace drift
