/*
 * Drives research from its formulas to its saved state: prices, times and texts of single items
 * first, then a manager that pays for a research, runs it against the trusted clock and raises an
 * event when it completes. The fixture builds the manager with bare labels and records its events
 * and messages in vectors. Time passes in two ways: Pass moves the trusted clock and raises one
 * second tick, on which the manager looks at the end time, while scene.Advance moves game time.
 * Save tests write one manager's records, build a new one in the same scene and load them there.
 */
#include <gtest/gtest.h>

#include "core/CurrencyController.h"
#include "core/GameTick.h"
#include "core/MessageLine.h"
#include "core/SaveDataWrapper.h"
#include "core/SaveDictionary.h"
#include "core/SaveManager.h"
#include "fleet/ResearchManager.h"
#include "fleet/ResearchSlot.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Services.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "records/StatTracker.h"

namespace drift {
namespace {

ResearchItem Item(ResearchType type, int maxLevel = 20) {
    ResearchItem item;
    item.researchType = type;
    item.displayName = "Item";
    item.desc = "to {0}";
    item.formatDescription = true;
    item.maxLevel = maxLevel;
    return item;
}

// Each row holds price, magnitude and seconds, and its index is the level, so row 0 is the state
// before any research. The maximum level of 0 passed here does not limit it; the table does.
ResearchItem Sensors() {
    ResearchItem item = Item(ResearchType::SensorRange, 0);
    item.tiers = {{0, 1, 0}, {1000, 2, 60}, {5000, 3, 600}};
    return item;
}

// A row without a scene template: its labels are plain objects.
GameObject* BuildRow(Scene& scene, GameObject* parent) {
    GameObject* root = scene.CreateObject("Row", parent);
    ResearchSlot* slot = root->AddComponent<ResearchSlot>();
    slot->researchTitle = root->CreateChild("Title")->AddComponent<Text>();
    slot->researchDescription = root->CreateChild("Desc")->AddComponent<Text>();
    slot->costText = root->CreateChild("Cost")->AddComponent<Text>();
    slot->timeText = root->CreateChild("Time")->AddComponent<Text>();
    slot->levelText = root->CreateChild("Level")->AddComponent<Text>();
    slot->researchButton = root->CreateChild("Button")->AddComponent<Button>();
    return root;
}

// Holds one scene and whichever manager was built last. Build can run again in the same test to
// stand for a restart: the pointers move to new components with fresh items, while the scene's
// clock keeps its time, so saved end times still mean something.
class ResearchManagerTest : public ::testing::Test {
protected:
    // The tests address items by position: 0 CargoCap, 1 CargoSpeed, 2 the sensor table, 3
    // TapSpeed, 4 TapEfficiency. Changing the order changes what they pay and wait for.
    void Build(std::vector<ResearchItem> items = {Item(ResearchType::CargoCap), Item(ResearchType::CargoSpeed),
                                                  Sensors(), Item(ResearchType::TapSpeed),
                                                  Item(ResearchType::TapEfficiency)}) {
        scene.Build([&] {
            GameObject* m = scene.CreateObject("Managers");
            currency = m->AddComponent<CurrencyController>();
            currency->wasLoaded = true;
            stats = m->AddComponent<StatTracker>();
            stats->ids = {"research"};
            stats->LoadDefault();  // a new game: the statistics count from here
            research = m->AddComponent<ResearchManager>();
            research->researchItems = std::move(items);
            GameObject* ui = scene.CreateObject("Labels");
            research->buttonCountdown = ui->CreateChild("ButtonCountdown")->AddComponent<Text>();
            research->countDownTimer = ui->CreateChild("Countdown")->AddComponent<Text>();
            research->currentResearchTitle = ui->CreateChild("Title")->AddComponent<Text>();
            research->hurryCooldownText = ui->CreateChild("Cooldown")->AddComponent<Text>();
            research->hurryButton = ui->CreateChild("HurryButton");
            research->notificationIcon = ui->CreateChild("Badge");
            research->slotTemplate = &BuildRow;
            research->slotParent = ui->CreateChild("List");
        });
        // Bound after the build but before LoadDefault or Load runs, so events raised while
        // loading are recorded too.
        upgrades.Bind(ResearchManager::OnResearchUpgrade(),
                      [this](ResearchType t, double m, int l) { raised.push_back({t, m, l}); });
        loaded.Bind(ResearchManager::OnResearchLoaded(),
                    [this](ResearchType t, double m, int l) { loads.push_back({t, m, l}); });
        messages.Bind(MessageLine::Of(scene).OnDisplay, [this](const std::string& t) { shown.push_back(t); });
    }
    void Fresh() {
        Build();
        research->LoadDefault();
    }
    ManualClock& Clock() { return *scene.services().manualTrustedClock(); }
    // Moves the trusted clock and the game on together, as the console does.
    void Pass(double seconds) {
        // The clock has to move first, because the tick compares the end time with it. One tick is
        // raised however many seconds pass, so completion cannot depend on counting ticks.
        Clock().Advance(seconds);
        GameTick::Of(scene).OnSecondUpdate.Raise();
    }
    void SetGold(double g) { currency->totalGold = g; }
    void SetGems(double g) { currency->totalDiamonds = g; }
    // Copies what Save wrote into the form Load reads, so a test can damage single records in
    // between without going through a file.
    SaveData Saved() {
        SaveDictionary d;
        research->Save(d);
        SaveData data;
        for (const auto& [tag, value] : d.Entries()) data.Set(tag, value);
        return data;
    }
    bool Logged(const std::string& part) {
        for (const LogLine& l : scene.log().Lines())
            if (l.text.find(part) != std::string::npos) return true;
        return false;
    }

    struct Raised {
        ResearchType type;
        double magnitude;
        int level;
    };
    Scene scene;
    CurrencyController* currency = nullptr;
    StatTracker* stats = nullptr;
    ResearchManager* research = nullptr;
    // The first holds completed researches, the second the levels reported by Load; keeping them
    // apart shows whether loading is mistaken for completing.
    std::vector<Raised> raised, loads;
    std::vector<std::string> shown;
    // Declared last and so destroyed first: the callbacks write to the vectors above and listen to
    // the scene, which both still exist when these go.
    ScopedSubscription<ResearchType, double, int> upgrades, loaded;
    ScopedSubscription<const std::string&> messages;
};

TEST(ResearchItem, MagnitudesPricesAndDurationsFollowTheTypeFormulas) {
    struct Case {
        ResearchType type;
        std::vector<double> magnitudes, prices, seconds;  // from level 0
    };
    // Index 0 of each list is level 0. Price and time of level 0 repeat those of level 1.
    const Case cases[] = {
        {ResearchType::CargoCap, {50, 157.5, 210, 367.5, 630, 1050}, {750, 750, 2647.24, 9553.24, 25487.12, 60087.1},
         {90, 90, 105, 120, 135, 150}},
        {ResearchType::CargoSpeed, {1, 1.5, 1.87, 2.2, 2.52, 2.81}, {500, 500, 1120.42}, {120, 120, 150}},
        {ResearchType::TapSpeed, {2, 3, 4, 6, 8, 12}, {450, 450, 975.52}, {75, 75, 90}},
        {ResearchType::TapEfficiency, {15, 21.5, 23, 24.5, 26, 27.5}, {800, 800, 1634.52}, {120, 120, 150}},
    };
    for (const Case& c : cases) {
        const ResearchItem item = Item(c.type);
        for (size_t L = 0; L < c.magnitudes.size(); ++L)
            EXPECT_DOUBLE_EQ(item.GetMagnitudeAtLevel(int(L)), c.magnitudes[L]) << int(c.type) << " level " << L;
        // The expected prices have at most two decimals and the tolerance is tiny, so a price left
        // unrounded fails.
        for (size_t L = 0; L < c.prices.size(); ++L)
            EXPECT_NEAR(item.GetCostAtLevel(int(L)), c.prices[L], 1e-9) << int(c.type) << " level " << L;
        for (size_t L = 0; L < c.seconds.size(); ++L)
            EXPECT_DOUBLE_EQ(item.GetTimeAtLevel(int(L)), c.seconds[L]) << int(c.type) << " level " << L;
    }
}

TEST(ResearchItem, RoundTimeSnapsToItsStepWithHalvesToEven) {
    struct Case {
        double minutes, expected;
    };
    // The cases fit a step of a quarter minute below 10, half a minute up to 60 and ten minutes
    // above: 1.125 is 4.5 steps and goes to 4, giving 1.0, while 1.375 is 5.5 steps and goes to 6,
    // giving 1.5.
    const Case cases[] = {{1.125, 1.0}, {1.375, 1.5}, {10.25, 10.0}, {10.75, 11.0}, {12.3, 12.5},
                          {65, 60},     {75, 80},     {84.9, 80},   {10, 10},     {60, 60}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(ResearchItem::RoundTime(c.minutes), c.expected) << c.minutes;
}

TEST(ResearchItem, SensorRangeReadsItsTableAndStopsAtTheLastRow) {
    const ResearchItem item = Sensors();
    EXPECT_EQ(item.EffectiveMaxLevel(), 2);
    EXPECT_DOUBLE_EQ(item.GetCostAtLevel(1), 1000);
    EXPECT_DOUBLE_EQ(item.GetTimeAtLevel(2), 600);
    EXPECT_DOUBLE_EQ(item.GetMagnitudeAtLevel(3), 0);
    // A price of 0 past the table means a start has to check the level itself; the gold check
    // alone would let it through.
    EXPECT_DOUBLE_EQ(item.GetCostAtLevel(3), 0);
    EXPECT_EQ(item.GetDescriptionAtLevel(1), "to 2");
    EXPECT_EQ(item.GetDescriptionAtLevel(7), "to 3");  // past the table: its last row
}

TEST(ResearchItem, DescriptionsFormatTheMagnitudeWithUpToTwoDecimals) {
    ResearchItem speed = Item(ResearchType::CargoSpeed);
    speed.desc = "Cargo ships fly at {0} m/s";
    // The text describes what the next research brings: at level 0 it shows the level 1 magnitude,
    // 1.5, and at level 1 it shows 1.87.
    EXPECT_EQ(speed.GetDescription(), "Cargo ships fly at 1.5 m/s");
    speed.currentLevel = 1;
    EXPECT_EQ(speed.GetDescription(), "Cargo ships fly at 1.87 m/s");
    speed.formatDescription = false;
    EXPECT_EQ(speed.GetDescription(), "Cargo ships fly at {0} m/s");
    EXPECT_EQ(ResearchItem::FormatWithDecimal(157.5), "157.5");
    EXPECT_EQ(ResearchItem::FormatWithDecimal(210), "210");
    EXPECT_EQ(ResearchItem::FormatWithDecimal(2.006), "2.01");
    EXPECT_EQ(ResearchItem::FormatWithDecimal(1050), CurrencyController::FormatToString(1050));
}

TEST(ResearchManagerText, FormatTimeAndGemPrices) {
    EXPECT_EQ(ResearchManager::FormatTime(59), "00:59");
    EXPECT_EQ(ResearchManager::FormatTime(59.9), "00:59");
    EXPECT_EQ(ResearchManager::FormatTime(3600), "01:00:00");
    // 90061 = 25 * 3600 + 60 + 1: hours run past 24 and do not turn into days.
    EXPECT_EQ(ResearchManager::FormatTime(90061), "25:01:01");
    EXPECT_EQ(ResearchManager::FormatTimeWithColon(3723), "01:02:03");
    EXPECT_EQ(ResearchManager::FormatTimeWithColon(26 * 3600), "26:00:00");
    EXPECT_EQ(ResearchManager::FormatTimeWithColon(90), "01:30");
    EXPECT_EQ(ResearchManager::FormatTimeWithColon(-5), "00:00");
    // One gem covers 90 seconds and a started block counts in full: 91 s needs 2, and 0 s costs
    // nothing.
    EXPECT_EQ(ResearchManager::GetCostToComplete(90), 1);
    EXPECT_EQ(ResearchManager::GetCostToComplete(91), 2);
    EXPECT_EQ(ResearchManager::GetCostToComplete(0), 0);
}

TEST_F(ResearchManagerTest, AResearchPaysRunsOnTheTrustedClockAndCompletesOnTheFirstTickAfterItsEnd) {
    Fresh();
    SetGold(1000);
    research->StartResearch(0);
    EXPECT_TRUE(research->isResearching);
    // 1000 - 750, the price of the first CargoCap level, which runs 90 s.
    EXPECT_DOUBLE_EQ(currency->totalGold, 250);
    EXPECT_EQ(research->buttonCountdown->text, "01:30");
    EXPECT_TRUE(research->hurryButton->activeSelf());
    EXPECT_FALSE(research->researchSlots[1]->researchButton->interactable) << "one research at a time";

    research->StartResearch(1);  // refused while one runs
    EXPECT_EQ(research->currentlyResearching, 0);
    EXPECT_DOUBLE_EQ(currency->totalGold, 250);

    Pass(60);
    EXPECT_EQ(research->buttonCountdown->text, "00:30");
    EXPECT_TRUE(raised.empty());
    // Now exactly 90 s have passed, and an end that is just reached counts as over.
    Pass(30);
    EXPECT_FALSE(research->isResearching);
    EXPECT_EQ(research->Level(0), 1);
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0].type, ResearchType::CargoCap);
    EXPECT_DOUBLE_EQ(raised[0].magnitude, 157.5);
    EXPECT_EQ(raised[0].level, 1);
    EXPECT_EQ(research->buttonCountdown->text, "READY");
    EXPECT_EQ(research->currentResearchTitle->text, ResearchManager::kIdleTitle);
    EXPECT_FALSE(research->hurryButton->activeSelf());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "RESEARCH COMPLETE!");
    EXPECT_EQ(stats->GetStat("research"), 0) << "counted a quarter second later";
    // The statistic waits on game time, which Pass does not move, so the scene itself has to
    // advance.
    scene.Advance(0.3f);
    EXPECT_EQ(stats->GetStat("research"), 1);
    Pass(5);
    EXPECT_EQ(raised.size(), 1u) << "completed once";
}

TEST_F(ResearchManagerTest, StartIsRefusedWithoutTheGoldAndAtTheMaximumLevel) {
    Fresh();
    SetGold(749);
    research->StartResearch(0);
    EXPECT_FALSE(research->isResearching);
    research->StartResearch(99);
    EXPECT_FALSE(research->isResearching);
    SetGold(1e9);
    research->researchItems[2].currentLevel = 2;  // the sensor table's last row
    research->StartResearch(2);
    EXPECT_FALSE(research->isResearching);
    EXPECT_DOUBLE_EQ(currency->totalGold, 1e9);
}

TEST_F(ResearchManagerTest, ThreeRowSensorItemResearchesTwiceThenShowsMax) {
    Fresh();
    SetGold(1e9);
    for (int i = 0; i < 2; ++i) {
        research->StartResearch(2);
        ASSERT_TRUE(research->isResearching);
        // The level being researched is one above the current one, so the waits are 60 s and then
        // 600 s.
        Pass(research->GetTimeAtLevel(2, i + 1));
    }
    EXPECT_EQ(research->Level(2), 2);
    ASSERT_EQ(raised.size(), 2u);
    EXPECT_EQ(raised[1].level, 2);
    research->RefreshSlots();
    EXPECT_EQ(research->researchSlots[2]->costText->text, "MAX");
    EXPECT_EQ(research->researchSlots[2]->timeText->text, "");
    EXPECT_FALSE(research->researchSlots[2]->researchButton->interactable);
}

TEST_F(ResearchManagerTest, BadgeShowsWhenSomethingIsAffordableAndNeverWithEverythingAtMax) {
    Build({Sensors()});
    research->LoadDefault();
    SetGold(999);
    // SetGold writes the field without raising anything, so a tick follows each change before the
    // badge is read.
    Pass(1);
    EXPECT_FALSE(research->notificationIcon->activeSelf());
    SetGold(1000);
    Pass(1);
    EXPECT_TRUE(research->notificationIcon->activeSelf());
    // With the only item at its last row the next price reads as 0, so the badge has to look at
    // the level as well as the gold.
    research->researchItems[0].currentLevel = 2;
    SetGold(1e12);
    Pass(1);
    EXPECT_FALSE(research->notificationIcon->activeSelf());
}

TEST_F(ResearchManagerTest, AdvertHurryTakesFifteenMinutesOffThenCoolsDownForFive) {
    Fresh();
    int offers = 0;
    bool ready = true;
    research->advertReady = [&] { return ready; };
    // Grants the reward inside the call, so Hurry has taken full effect when it returns.
    research->offerAdvert = [&](const std::string& placement, std::function<void()> grant) {
        EXPECT_EQ(placement, "HurryResearch");
        ++offers;
        grant();
        return true;
    };
    SetGold(1e9);
    // Changed before the start, which takes the end time from it: 1200 s less the 900 s of one
    // hurry leaves the 300 s checked below.
    research->researchItems[2].tiers[1].seconds = 20 * 60;
    research->StartResearch(2);
    research->Hurry();
    EXPECT_EQ(offers, 1);
    EXPECT_NEAR(research->SecondsLeft(), 5 * 60, 1e-6);
    EXPECT_TRUE(research->hurryOnCooldown);
    EXPECT_EQ(research->hurryCooldownText->text, "05:00");
    research->Hurry();  // cooling down: not even offered
    EXPECT_EQ(offers, 1);
    research->HurryResearch();  // a late grant changes nothing either
    EXPECT_NEAR(research->SecondsLeft(), 5 * 60, 1e-6);

    Pass(5 * 60);  // the research ends and the cooldown with it
    EXPECT_FALSE(research->isResearching);
    EXPECT_FALSE(research->hurryOnCooldown);
    EXPECT_EQ(research->hurryCooldownText->text, "");

    research->researchItems[0].maxLevel = 20;
    research->StartResearch(0);  // 90 s: one hurry finishes it
    research->Hurry();
    EXPECT_FALSE(research->isResearching);
    EXPECT_EQ(research->Level(0), 1);

    ready = false;
    // Outlasts the cooldown of the second hurry, so the missing advert is the one thing left to
    // refuse the third.
    Pass(301);
    research->StartResearch(0);
    research->Hurry();
    EXPECT_EQ(offers, 2) << "no advert ready: nothing offered";
}

TEST_F(ResearchManagerTest, AnAdvertGrantWithNothingRunningLeavesTheHurryAvailable) {
    Fresh();
    std::function<void()> pending;
    research->advertReady = [] { return true; };
    research->offerAdvert = [&](const std::string&, std::function<void()> grant) {
        pending = std::move(grant);  // the reward arrives later
        return true;
    };
    SetGold(1e9);
    research->StartResearch(0);
    research->Hurry();
    SetGems(5);
    research->InstantComplete();  // finished for gems while the advert plays
    ASSERT_FALSE(research->isResearching);
    // Calling an empty std::function would throw, so the test stops here if no offer came.
    ASSERT_TRUE(pending);
    pending();
    EXPECT_FALSE(research->hurryOnCooldown);
    // Still 1: the late reward did not complete the research a second time.
    EXPECT_EQ(research->Level(0), 1);
    research->HurryResearch();  // from the console with nothing running
    EXPECT_FALSE(research->hurryOnCooldown);
}

TEST_F(ResearchManagerTest, GemsFinishTheResearchAtOnceOnlyWhenTheyCoverThePrice) {
    Fresh();
    SetGold(1e9);
    research->StartResearch(4);  // 120 s: 2 gems
    SetGems(1);
    // 120 / 90 rounded up is 2, so one gem is refused and the research goes on.
    research->InstantComplete();
    EXPECT_TRUE(research->isResearching);
    SetGems(5);
    research->InstantComplete();
    EXPECT_FALSE(research->isResearching);
    EXPECT_DOUBLE_EQ(currency->totalDiamonds, 3);
    EXPECT_EQ(research->Level(4), 1);
    research->InstantComplete();  // nothing runs: nothing paid
    EXPECT_DOUBLE_EQ(currency->totalDiamonds, 3);
}

TEST_F(ResearchManagerTest, SaveAndLoadKeepLevelsTheRunningResearchAndTheCooldown) {
    Fresh();
    research->advertReady = [] { return true; };
    research->offerAdvert = [](const std::string&, std::function<void()> grant) { grant(); return true; };
    SetGold(1e9);
    research->researchItems[1].currentLevel = 3;
    research->StartResearch(2);
    research->researchItems[2].tiers[1].seconds = 3600;
    // The research already started with a 60 s end, so an hour is given to it by hand; the hurry
    // then leaves 3600 - 900 = 2700 s.
    research->researchEnd = Clock().Now().AddSeconds(3600);
    research->Hurry();
    const SaveData data = Saved();
    EXPECT_TRUE(data.GetBool("w0research"));
    EXPECT_EQ(data.GetInt("w0researchIndex"), 2);
    EXPECT_EQ(data.GetInt("w0research1"), 3);

    Build();
    research->Load(SaveDataWrapper(data));
    EXPECT_TRUE(research->isResearching);
    EXPECT_EQ(research->currentlyResearching, 2);
    // The new build's table says 60 s again, so 45 minutes can come only from the saved end time.
    EXPECT_NEAR(research->SecondsLeft(), 45 * 60, 1e-3);
    EXPECT_TRUE(research->hurryOnCooldown);
    EXPECT_NEAR(research->HurryCooldownLeft(), 300, 1e-3);
    // One event per item, level 0 included, so listeners get their starting values from the load.
    ASSERT_EQ(loads.size(), 5u);
    EXPECT_EQ(loads[1].type, ResearchType::CargoSpeed);
    EXPECT_DOUBLE_EQ(loads[1].magnitude, 2.2);
    EXPECT_EQ(loads[1].level, 3);
    EXPECT_DOUBLE_EQ(loads[0].magnitude, 50) << "level 0 magnitudes reach the field too";
    // A restored level goes out as loaded, not as an upgrade.
    EXPECT_TRUE(raised.empty());
    EXPECT_EQ(research->researchSlots.size(), 5u);
}

TEST_F(ResearchManagerTest, AResearchThatEndedWhileAwayCompletesAtLoad) {
    Fresh();
    SetGold(1e9);
    research->StartResearch(0);
    const SaveData data = Saved();
    Build();
    Clock().Advance(600);
    // Load itself finishes the research, with no tick in between, and raises the same upgrade
    // event and message as a live completion.
    research->Load(SaveDataWrapper(data));
    EXPECT_FALSE(research->isResearching);
    EXPECT_EQ(research->Level(0), 1);
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_DOUBLE_EQ(raised[0].magnitude, 157.5);
    EXPECT_EQ(shown.back(), "RESEARCH COMPLETE!");
}

TEST_F(ResearchManagerTest, DamagedRecordsAreReportedToTheLoadAndLoadWithSafeValuesKeepingTheRest) {
    struct Case {
        const char* name;
        std::function<void(SaveData&)> damage;
        const char* tag;     // the one record reported damaged
        const char* reason;  // part of what the report says
        bool researching;
    };
    // Item 0 is running in each case. A bad index leaves no research to continue; a bad level of
    // item 3 belongs to another item, so the running one goes on.
    const Case cases[] = {
        {"index past the list", [](SaveData& d) { d.Set("w0researchIndex", int32_t(9)); }, "w0researchIndex",
         "9 is not one of the 5 research items", false},
        {"negative index", [](SaveData& d) { d.Set("w0researchIndex", int32_t(-1)); }, "w0researchIndex",
         "-1 is not one of the 5 research items", false},
        // The default end, two hours ago, completes the research at once.
        {"end time no date", [](SaveData& d) { d.Set("w0researchEnd", std::string("2026:x:1:1:1:1")); },
         "w0researchEnd", "\"2026:x:1:1:1:1\"", false},
        {"end time of five fields", [](SaveData& d) { d.Set("w0researchEnd", std::string("2026:1:1:1:1")); },
         "w0researchEnd", "\"2026:1:1:1:1\"", false},
        {"level past the maximum", [](SaveData& d) { d.Set("w0research3", int32_t(500)); }, "w0research3",
         "level 500 is outside 0..", true},
        {"negative level", [](SaveData& d) { d.Set("w0research3", int32_t(-2)); }, "w0research3",
         "level -2 is outside 0..", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        SetGold(1e9);
        research->researchItems[1].currentLevel = 4;
        research->StartResearch(0);
        SaveData data = Saved();
        c.damage(data);
        raised.clear();
        Build();
        SaveDamageReport damage;
        research->Load(SaveDataWrapper(data, &damage));
        // Guards the reads of entry 0 below and shows that one damaged value is reported once.
        ASSERT_EQ(damage.Size(), 1u);
        EXPECT_EQ(damage.Entries()[0].tag, c.tag);
        EXPECT_NE(damage.Entries()[0].what.find(c.reason), std::string::npos) << damage.Entries()[0].what;
        // The quotes make this match the whole tag, since several tags begin alike.
        EXPECT_TRUE(Logged(std::string("\"") + c.tag + "\""));
        EXPECT_EQ(research->isResearching, c.researching);
        EXPECT_EQ(research->Level(1), 4) << "the other records are kept";
        EXPECT_LE(research->Level(3), research->GetResearch(3).EffectiveMaxLevel());
        EXPECT_GE(research->Level(3), 0);
        // Even a rejected index of 9 or -1 leaves a usable one behind.
        EXPECT_TRUE(research->IsValid(research->currentlyResearching));
    }

    // A clean save reports nothing.
    Fresh();
    SetGold(1e9);
    research->StartResearch(0);
    const SaveData clean = Saved();
    Build();
    SaveDamageReport none;
    research->Load(SaveDataWrapper(clean, &none));
    EXPECT_TRUE(none.Empty());
    EXPECT_TRUE(research->isResearching);

    // An end that happens to be the default itself (two hours ago) was read, not damaged.
    SaveData ended = clean;
    // The stored end equals the fallback, so damage has to be told from the parsing, not from the
    // resulting value.
    ended.Set("w0researchEnd", SaveManager::SaveDateTime(Clock().Now().AddSeconds(-2 * 3600.0)));
    Build();
    SaveDamageReport stillNone;
    research->Load(SaveDataWrapper(ended, &stillNone));
    EXPECT_TRUE(stillNone.Empty());
    EXPECT_FALSE(research->isResearching) << "the research ended while away";
}

}  // namespace
}  // namespace drift
