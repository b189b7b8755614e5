/*
 * Tests the gem shop from selecting an offer to receiving what it grants. Build makes a scene
 * holding the currency ledger, the box manager, the shop and the popup's widgets; a test then sets
 * the gems, selects an offer, which opens and fills the popup, and buys through the button or by
 * calling Purchase directly. A purchase takes the gems, runs the offer's actions and records one
 * analytics event. Gold is paid only when its burst lands, so the scene has to run on before gold
 * is compared. The catalogue's parser is tested separately, with offers that each break one rule.
 */
#include "rewards/EpicUpgradeController.h"

#include <gtest/gtest.h>

#include "core/CurrencyController.h"
#include "core/FieldIncomeStatics.h"
#include "core/IScreen.h"
#include "platform/content/ContentReader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/services/Services.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "rewards/AnalyticsManager.h"
#include "rewards/CoinBurster.h"
#include "rewards/GemShopCatalogue.h"
#include "rewards/LuckyBoxManager.h"
#include "scene/SceneContent.h"
#include "support/Bursts.h"

namespace drift {
namespace {

// A popup that, like the shell's screens, refuses to close while it is still opening.
struct FakeScreen : IScreen {
    bool open = false;
    // Close calls still to be ignored. Each refused call takes one off, so with 3 the fourth call
    // is the first to close the popup.
    int refuseCloses = 0;
    // Counts Open calls even when the popup is already open, so a test can tell that a selection
    // did not open it again.
    int opens = 0;
    void Open() override {
        open = true;
        ++opens;
    }
    void Close() override {
        if (refuseCloses > 0) {
            --refuseCloses;
            return;
        }
        open = false;
    }
    bool IsOpen() const override { return open; }
};

// The hours are turned into gold at the scene's income: at the fixture's 10 gold a second, one
// hour pays 10 * 3600 = 36000.
RewardAction Gold(float hours) {
    RewardAction a;
    a.kind = RewardAction::Kind::AddGold;
    a.hours = hours;
    return a;
}

RewardAction Box(Tier tier) {
    RewardAction a;
    a.kind = RewardAction::Kind::LuckyBox;
    a.tier = tier;
    return a;
}

// The texts stay at "2hrs" whatever the actions are: an offer made with Gold(4) still describes
// itself as two hours of gold. Tests of the texts can rely on that, but the text says nothing
// about what is paid.
EpicUpgrade Offer(std::string id, double cost, std::vector<RewardAction> actions) {
    EpicUpgrade o;
    o.id = std::move(id);
    o.gemCost = cost;
    o.description = "{0} gold";
    o.formatDescription = true;
    o.format = "2hrs";
    o.displayCurrency = true;
    o.amount = "2hrs";
    o.onPurchase = std::move(actions);
    return o;
}

// The pointers stay null until Build runs, so each test calls Build once, before it touches the
// shop, the ledger or a widget.
struct GemShopFixture : ::testing::Test {
    Scene scene;
    CurrencyController* ledger = nullptr;
    LuckyBoxManager* boxes = nullptr;
    EpicUpgradeController* shop = nullptr;
    FakeScreen popup;
    Text* description = nullptr;
    Text* currency = nullptr;
    Text* cost = nullptr;
    Image* icon = nullptr;
    GameObject* currencyObject = nullptr;
    Button* buy = nullptr;

    // Every box granted so far: the one on screen, then those waiting (the newest last).
    std::vector<Tier> Granted() const {
        std::vector<Tier> all;
        if (boxes->Showing()) all.push_back(boxes->currentTier);
        all.insert(all.end(), boxes->boxQueue.begin(), boxes->boxQueue.end());
        return all;
    }

    void Build(std::vector<EpicUpgrade> offers) {
        scene.Build([&] {
            GameObject* m = scene.CreateObject("Managers");
            ledger = m->AddComponent<CurrencyController>();
            // No save is loaded in these tests, so the ledger is marked as loaded by hand.
            ledger->wasLoaded = true;
            test::WithShippedBursts(m->AddComponent<CoinBurster>());
            m->AddComponent<AnalyticsManager>();
            boxes = m->AddComponent<LuckyBoxManager>();
            std::vector<LuckyBoxTemplate> kinds;
            // One template for each tier from 0 to 4, which covers the tiers that the shipped
            // offers grant (0, 2, 3 and 4).
            for (int t = 0; t <= 4; ++t) kinds.push_back({Tier(t), "luckybox", {1}, {1, 0, 0, 0, 0}});
            boxes->SetTemplates(std::move(kinds));
            shop = m->AddComponent<EpicUpgradeController>();
            shop->epicUpgrades = std::move(offers);
            GameObject* ui = scene.CreateObject("Popup");
            description = scene.CreateObject("Description", ui)->AddComponent<Text>();
            currencyObject = scene.CreateObject("Currency", ui);
            currency = scene.CreateObject("Amount", currencyObject)->AddComponent<Text>();
            icon = scene.CreateObject("Icon", currencyObject)->AddComponent<Image>();
            cost = scene.CreateObject("Cost", ui)->AddComponent<Text>();
            buy = scene.CreateObject("Buy", ui)->AddComponent<Button>();
            shop->popup = &popup;
            shop->popupDescription = description;
            shop->currencyObject = currencyObject;
            shop->currencyText = currency;
            shop->currencyIcon = icon;
            shop->costText = cost;
            shop->purchaseButton = buy;
            // A click reaches Purchase only through this listener. Tests that call
            // shop->Purchase() themselves skip the button and its interactable flag, so they check
            // the shop's own refusals.
            buy->AddListener([this] { shop->Purchase(); });
        });
        // A fixed income makes the expected amounts exact: "2hrs" is 2 * 3600 * 10 = 72000 gold,
        // shown as "72k".
        scene.Statics<FieldIncomeStatics>().totalGoldPerSecond = [] { return 10.0; };
        scene.Step(0, 0);
    }
    double Gems() { return ledger->GetCurrency(CurrencyType::Diamonds); }
    double GoldHeld() { return ledger->GetCurrency(CurrencyType::Gold); }
    // Adds the difference to what is held, which is negative when the balance must fall: with 70
    // gems held, SetGems(49) adds -21.
    void SetGems(double gems) { ledger->AddCurrency(gems - Gems(), CurrencyType::Diamonds, false); }
    // This is the service's own list, not a copy. It keeps growing through a test, so the sizes
    // compared are totals since the scene was built.
    std::vector<RecordingAnalytics::Event>& Events() { return scene.services().recordingAnalytics()->events; }
};

// Each shipped offer, bought with exactly its price: the price is taken, leaving 0, and the grant is
// what the offer says (gold worth its hours at 10 gold a second, or one box of its tier).
TEST_F(GemShopFixture, EveryShippedOfferChargesItsPriceAndGrantsItsReward) {
    const GemShopCatalogue shipped = GemShopCatalogue::LoadFile(SceneContent::DefaultDataDir() + "/gemshop.json");
    ASSERT_GE(shipped.offers.size(), 6u);
    struct Case {
        const char* id;
        double cost;
        double gold;
        int boxTier;  // -1: no box
    };
    const Case cases[] = {
        {"gold_1h", 20, 36000, -1},       {"gold_4h", 60, 144000, -1},     {"gold_12h", 150, 432000, -1},
        {"gold_24h", 250, 864000, -1},    {"box_common", 25, 0, 0},        {"box_rare", 80, 0, 2},
        {"box_epic", 200, 0, 3},          {"box_legendary", 500, 0, 4},
    };
    // Equal counts, with each id found below, leave no shipped offer unchecked. An offer added to
    // gemshop.json fails here until it gets a row above.
    ASSERT_EQ(std::size(cases), shipped.offers.size());
    Build(shipped.offers);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        ASSERT_NE(shop->Find(c.id), nullptr);
        EXPECT_EQ(shop->Find(c.id)->gemCost, c.cost);
        SetGems(c.cost);
        // Gold and boxes carry over from one case to the next, so both are measured before the
        // purchase and only the change is compared. Gems need no such care, as SetGems sets the
        // balance outright.
        const double gold = GoldHeld();
        const size_t granted = Granted().size();
        shop->Select(c.id);
        EXPECT_TRUE(buy->interactable);
        ASSERT_TRUE(buy->Click());
        ASSERT_GE(test::UntilBurstsLand(scene), 0) << "the gold flies to its counter and pays on landing";
        EXPECT_EQ(Gems(), 0) << "exactly the price leaves 0 gems";
        EXPECT_DOUBLE_EQ(GoldHeld() - gold, c.gold);
        if (c.boxTier < 0) EXPECT_EQ(Granted().size(), granted);
        else {
            ASSERT_EQ(Granted().size(), granted + 1);
            EXPECT_EQ(int(Granted().back()), c.boxTier);
        }
    }
}

TEST_F(GemShopFixture, OneGemShortBuysNothingAndTheButtonIsOff) {
    Build({Offer("gold", 50, {Gold(2)}), Offer("box", 30, {Box(Tier::Epic)})});
    SetGems(49);
    shop->Select("gold");
    EXPECT_TRUE(popup.open);
    EXPECT_FALSE(buy->interactable);
    EXPECT_FALSE(buy->Click());
    // The button being off is not the only guard: Purchase has to compare the gems with the price
    // itself, and leave the balance, the events and the open popup as they were.
    EXPECT_FALSE(shop->Purchase()) << "the console reaches Purchase without the button";
    EXPECT_EQ(Gems(), 49);
    EXPECT_EQ(GoldHeld(), 0);
    EXPECT_TRUE(Events().empty());
    EXPECT_TRUE(popup.open);
    // Unknown ids change nothing.
    shop->Select("nothing");
    EXPECT_EQ(shop->selectedID, "gold");
    EXPECT_EQ(popup.opens, 1);
}

TEST_F(GemShopFixture, ADoubleTapOnBuyPaysOnceAndGrantsOnce) {
    Build({Offer("box", 30, {Box(Tier::Rare)})});
    SetGems(100);
    popup.refuseCloses = 3;  // still opening: the first closes are refused
    shop->Select("box");
    EXPECT_TRUE(shop->Purchase());
    // 70 gems are left and the box costs 30, so this refusal cannot come from a lack of gems. It
    // comes from the offer having been bought already, even though the popup is still open.
    EXPECT_FALSE(shop->Purchase());
    EXPECT_FALSE(buy->Click()) << "the button is off until an offer is selected again";
    EXPECT_EQ(Gems(), 70);
    EXPECT_EQ(Granted().size(), 1u);
    EXPECT_EQ(Events().size(), 1u);
    EXPECT_TRUE(popup.open);
    // Nothing here calls Close, so the shop must keep trying as the scene steps. Three refusals
    // and one accepted close make four tries, which fit in five steps at one try a step.
    for (int i = 0; i < 5; ++i) scene.Step(1 / 60.f);
    EXPECT_FALSE(popup.open) << "closed once it let itself be closed";
    // A new selection buys again.
    shop->Select("box");
    EXPECT_TRUE(buy->Click());
    EXPECT_EQ(Gems(), 40);
    EXPECT_EQ(Granted().size(), 2u);
}

TEST_F(GemShopFixture, APurchaseReportsItsIdAndGemCost) {
    Build({Offer("gold_4h", 60, {Gold(4)})});
    SetGems(60);
    shop->Select("gold_4h");
    ASSERT_TRUE(shop->Purchase());
    ASSERT_EQ(Events().size(), 1u);
    EXPECT_EQ(Events()[0].name, "Purchase");
    // The parameters are compared as a vector, so their order and types count too: the id is text
    // and the cost a double.
    EXPECT_EQ(Events()[0].parameters,
              (std::vector<AnalyticsParameter>{{"PurchaseID", std::string("gold_4h")}, {"GemCost", 60.0}}));
}

TEST_F(GemShopFixture, ThePopupShowsTheOfferAndItsCurrency) {
    // The cost of 1500 is there to show the shortened form, "1.5k", while the "{0}" left in the
    // description would reveal a replacement made without formatDescription.
    EpicUpgrade plain = Offer("box", 1500, {Box(Tier::Common)});
    plain.formatDescription = false;
    plain.description = "A box {0}";
    plain.displayCurrency = false;
    EpicUpgrade gems = Offer("gems", 5, {Box(Tier::Common)});
    gems.currencyType = CurrencyType::Diamonds;
    gems.amount = "1500";
    Build({Offer("gold", 20, {Gold(2)}), plain, gems});
    // 20 gems pay for the first offer only. The box at 1500 is still selected and shown, since
    // being unable to pay turns off buying, not the popup.
    SetGems(20);
    shop->Select("gold");
    EXPECT_EQ(description->text, "72k gold");
    EXPECT_TRUE(currencyObject->activeSelf());
    EXPECT_EQ(currency->text, "72k");
    EXPECT_EQ(icon->sprite, shop->goldIcon);
    EXPECT_EQ(cost->text, "20");
    shop->Select("box");
    EXPECT_EQ(description->text, "A box {0}") << "unformatted descriptions are shown as they are";
    EXPECT_FALSE(currencyObject->activeSelf());
    EXPECT_EQ(cost->text, "1.5k");
    shop->Select("gems");
    EXPECT_EQ(currency->text, "1.5k");
    EXPECT_EQ(icon->sprite, shop->gemIcon);
}

TEST_F(GemShopFixture, ParseInputReadsHoursNumbersOrLeavesTheText) {
    // No offers are needed: the conversion uses only the text given and the scene's income.
    Build({});
    struct Case {
        const char* in;
        const char* out;
    };
    // Hours are read only as a whole number in front of "hrs". "2.5hrs" and "xhrs" do not match
    // that, nor are they plain numbers, so they come back unchanged.
    const Case cases[] = {
        {"2hrs", "72k"},  // 10 gold a second for 7200 s
        {"1500", "1.5k"}, {"word", "word"}, {"xhrs", "xhrs"}, {"2.5hrs", "2.5hrs"}, {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(shop->ParseInput(c.in), c.out) << c.in;
    // Both places are filled, so the replacement does not stop at the first "{0}".
    EXPECT_EQ(shop->FormatDescription("{0} now, {0} later", "1500"), "1.5k now, 1.5k later");
}

TEST(GemShopCatalogue, RefusesBadOffersNamingFileAndPath) {
    // A valid offer, used twice in the last case: the only thing wrong there is the repeated id,
    // and the path must point at the second one, "/offers/1/id".
    const char* good =
        R"({"id": "a", "name": "A", "section": "S", "gemCost": 5, "description": "d", "onPurchase": [{"kind": "AddGold", "hours": 1}]})";
    struct Case {
        std::string json;
        const char* path;
    };
    // Most rows change one thing in that valid offer. A key that does not belong, such as "gems"
    // beside "hours", is reported at the action holding it, while a bad value such as the tier
    // "Huge" is reported at its own key. A gem cost must be whole and above zero, so 2.5 and 0 are
    // both refused.
    const Case cases[] = {
        {R"({"offers": [{"id": "", "name": "A", "section": "S", "gemCost": 5, "description": "d", "onPurchase": [{"kind": "AddGold", "hours": 1}]}]})", "/offers/0/id"},
        {R"({"offers": [{"id": "a", "name": "A", "section": "S", "gemCost": 0, "description": "d", "onPurchase": [{"kind": "AddGold", "hours": 1}]}]})", "/offers/0/gemCost"},
        {R"({"offers": [{"id": "a", "name": "A", "section": "S", "gemCost": 2.5, "description": "d", "onPurchase": [{"kind": "AddGold", "hours": 1}]}]})", "/offers/0/gemCost"},
        {R"({"offers": [{"id": "a", "name": "A", "section": "S", "gemCost": 5, "description": "d", "onPurchase": []}]})", "/offers/0/onPurchase"},
        {R"({"offers": [{"id": "a", "name": "A", "section": "S", "gemCost": 5, "description": "d", "formatDescription": true, "onPurchase": [{"kind": "AddGold", "hours": 1}]}]})", "/offers/0/description"},
        {R"({"offers": [{"id": "a", "name": "A", "section": "S", "gemCost": 5, "description": "d", "onPurchase": [{"kind": "LuckyBox", "tier": "Huge"}]}]})", "/offers/0/onPurchase/0/tier"},
        {R"({"offers": [{"id": "a", "name": "A", "section": "S", "gemCost": 5, "description": "d", "onPurchase": [{"kind": "AddGold", "hours": 1, "gems": 3}]}]})", "/offers/0/onPurchase/0"},
        {std::string(R"({"offers": [)") + good + "," + good + "]}", "/offers/1/id"},
    };
    for (const Case& c : cases) {
        try {
            GemShopCatalogue::FromJson(nlohmann::json::parse(c.json), "data/gemshop.json");
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const ContentError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("data/gemshop.json"), std::string::npos) << message;
            EXPECT_NE(message.find(c.path), std::string::npos) << message;
        }
    }
}

}  // namespace
}  // namespace drift
