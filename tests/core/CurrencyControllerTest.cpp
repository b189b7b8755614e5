/*
 * Drives the currency ledger through a small but complete scene and checks what each call leaves
 * behind in balances, statistics, tutorial counts, labels, vault and save tags. The fixture builds
 * the objects without running a frame, so a test can load a save or defaults first and then call
 * Begin(), whose frame applies the start rule of ten gold unless a save was loaded. Later effects,
 * such as label reuse and the repair of a bad gold value, are reached by advancing scene time.
 * Tests often plant odd values in the label or counter so that an unwanted refresh would show.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "core/CurrencyController.h"
#include "core/CurrencyControllerStatics.h"
#include "platform/engine/Scene.h"
#include "platform/widgets/Text.h"
#include "records/StatTracker.h"
#include "rewards/NumberCounterUpper.h"
#include "rewards/Vault.h"
#include "tutorial/TutorialManager.h"
#include "ui/NotificationDisplay.h"

namespace drift {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
const std::string kGoldBecameNaN =
    "SOMETHING CAUSED YOUR GOLD TO INCREASE TO NaN,\n PLEASE REPORT THIS TO THE DEVELOPERS";
const std::string kGoldLoadedNaN = "YOUR GOLD LOADED AS NaN, PLEASE REPORT THIS TO THE DEVELOPER";

// A scene with the ledger and everything it talks to. Nothing has started yet: call Begin() to run
// the first frame (the ledger's start rule).
class LedgerTest : public ::testing::Test {
protected:
    // The ledger is wired inside Build, so its label, popoff parent and template are in place
    // before the first frame. The ledger itself gets no LoadDefault() here: tests that skip it
    // start with 0 diamonds, not the 10 of a new player.
    void SetUp() override {
        scene.Build([&] {
            GameObject* canvas = scene.CreateObject("Canvas");
            diamondLabel = canvas->CreateChild("Diamonds")->AddComponent<Text>();
            GameObject* goldObject = canvas->CreateChild("Gold");
            counter = goldObject->AddComponent<NumberCounterUpper>();
            counter->outputText = goldObject->AddComponent<Text>();
            message = canvas->CreateChild("Message")->AddComponent<NotificationDisplay>();
            labelParent = canvas->CreateChild("GainLabels");

            GameObject* managers = scene.CreateObject("Managers");
            stats = managers->AddComponent<StatTracker>();
            stats->ids = {"goldEarned", "goldSpent"};
            managers->AddComponent<TutorialManager>();
            vault = managers->AddComponent<Vault>();
            vault->setup = true;
            ledger = managers->AddComponent<CurrencyController>();
            ledger->topCurrencyAmountDiamonds = diamondLabel;
            counter->FollowGold();
            ledger->popoffParent = labelParent;
            // Runs when the ledger needs a new label, so labelsMade counts creations and not
            // showings; a reused label leaves it unchanged. The Text is added because LabelAt()
            // and the tests read the gain from it.
            ledger->popoffTemplate = [this](Scene& s, GameObject* parent) {
                ++labelsMade;
                GameObject* label = s.CreateObject("GainLabel", parent);
                label->AddComponent<Text>();
                return label;
            };
        });
        stats->LoadDefault();  // no save manager here: the statistics take their first-run state
        // Subscribed before the first frame, so a count raised by the start rule would be recorded
        // too. Tests that expect an empty list after Begin() therefore also show that the starting
        // ten gold is not reported as earned.
        tutorialCounts.Bind(TutorialManager::Statics().OnIncrement,
                            [this](const std::string& id, double v) { counts.emplace_back(id, v); });
    }
    // One frame of a sixtieth of a second. Loading must come before it, since the start rule looks
    // at whether a save was loaded.
    void Begin() { scene.Step(1 / 60.f); }
    // The index is the current place among the children, which changes when a reused label moves
    // to the end. Keep the pointer if the same label is needed later.
    Text* LabelAt(int i) { return labelParent->GetChild(i)->GetComponent<Text>(); }

    // Declared first and so destroyed last: the subscription further down is released while the
    // scene still exists, and the raw pointers refer to objects inside this scene.
    Scene scene;
    CurrencyController* ledger = nullptr;
    Text* diamondLabel = nullptr;
    NumberCounterUpper* counter = nullptr;
    NotificationDisplay* message = nullptr;
    GameObject* labelParent = nullptr;
    StatTracker* stats = nullptr;
    Vault* vault = nullptr;
    int labelsMade = 0;
    ScopedSubscription<const std::string&, double> tutorialCounts;
    std::vector<std::pair<std::string, double>> counts;
};

TEST_F(LedgerTest, InstanceIsTheScenesLedger) { EXPECT_EQ(CurrencyController::Instance(), ledger); }

TEST_F(LedgerTest, AddingZeroChangesAndRefreshesNothing) {
    Begin();
    // The label text and counter values are planted: any refresh would replace "stale", move end
    // away from 123 or put lerp back to 0. The expected 10 gold comes from the start rule alone.
    diamondLabel->SetText("stale");
    counter->end = 123;
    counter->lerp = 1;
    for (CurrencyType t : {CurrencyType::Gold, CurrencyType::Toxins, CurrencyType::Diamonds, CurrencyType::Vault})
        ledger->AddCurrency(0, t, true);
    EXPECT_EQ(ledger->totalGold, 10);
    EXPECT_EQ(ledger->totalGoldThisRound, 10);
    EXPECT_EQ(diamondLabel->text, "stale");
    EXPECT_EQ(counter->end, 123);
    EXPECT_EQ(counter->lerp, 1);
    EXPECT_EQ(labelsMade, 0);
    EXPECT_TRUE(counts.empty());
    EXPECT_EQ(vault->gemsInVault, 0);
}

TEST_F(LedgerTest, GoldGainRaisesTotalsStatisticTutorialCountAndCounter) {
    Begin();
    // Written straight to the field, which leaves the label as it was. The gold gain that follows
    // refreshes the gem label as well, which is why it reads 1.23k below.
    ledger->totalDiamonds = 1234;
    ledger->AddCurrency(90, CurrencyType::Gold, false);
    EXPECT_EQ(ledger->totalGold, 100);
    // Lifetime gold counts the 90 gained and leaves out the ten given at the start, while the
    // round total includes them: 10 + 90 = 100.
    EXPECT_EQ(ledger->totalGoldEver, 90);
    EXPECT_EQ(ledger->totalGoldThisRound, 100);
    EXPECT_EQ(stats->GetStat("goldEarned"), 90);
    EXPECT_EQ(stats->GetStat("goldSpent"), 0);
    ASSERT_EQ(counts.size(), 1u);
    // The tutorial receives the new total of 100, not the 90 just added.
    EXPECT_EQ(counts[0], (std::pair<std::string, double>("earnGold", 100)));
    EXPECT_EQ(counter->end, 100);
    EXPECT_EQ(counter->lerp, 0);
    EXPECT_EQ(diamondLabel->text, "1.23k");
    EXPECT_EQ(labelsMade, 0);  // not visual
}

// The ledger does not check that a cost can be paid: 30 - 50 leaves -20. The spending is recorded
// as a positive 50, and the lifetime and round totals stay put because they follow gains only. A
// caller that must not overdraw has to compare the balance first.
TEST_F(LedgerTest, OverdraftLeavesNegativeGoldAndCountsTheSpending) {
    Begin();
    ledger->totalGold = 30;
    ledger->AddCurrency(-50, CurrencyType::Gold, true);
    EXPECT_EQ(ledger->GetCurrency(CurrencyType::Gold), -20);
    EXPECT_EQ(stats->GetStat("goldSpent"), 50);
    EXPECT_EQ(ledger->totalGoldEver, 0);
    EXPECT_EQ(ledger->totalGoldThisRound, 10);
    EXPECT_TRUE(counts.empty());
    EXPECT_EQ(labelsMade, 0);  // costs show no gain label
    EXPECT_EQ(counter->end, -20);
}

TEST_F(LedgerTest, GoldThatWouldBecomeInfiniteOrNaNIsRefusedWithAMessage) {
    Begin();
    // A gain sets lerp back to 0, so a 1 that survives to the end shows that the refused amounts
    // never reached the counter.
    counter->lerp = 1;
    ledger->AddNaNGold();
    EXPECT_EQ(message->lastText(), kGoldBecameNaN);
    // Both numbers are finite, but their sum of 2e308 lies beyond the largest double, about
    // 1.8e308, and becomes infinity. The check therefore has to look at the resulting balance and
    // not just at the amount passed in.
    ledger->totalGold = 1e308;
    ledger->AddCurrency(1e308, CurrencyType::Gold, true);
    ledger->AddCurrency(kNaN, CurrencyType::Gold, true);
    EXPECT_EQ(ledger->totalGold, 1e308);
    EXPECT_EQ(ledger->totalGoldEver, 0);
    EXPECT_EQ(ledger->totalGoldThisRound, 10);
    EXPECT_EQ(stats->GetStat("goldEarned"), 0);
    EXPECT_TRUE(counts.empty());
    EXPECT_EQ(counter->lerp, 1);
    EXPECT_EQ(labelsMade, 0);
}

TEST_F(LedgerTest, OtherCurrenciesShowNoGainLabel) {
    Begin();
    ledger->AddCurrency(5, CurrencyType::Diamonds, true);
    ledger->AddCurrency(3, CurrencyType::Toxins, true);
    // Gems go into the same balance as diamonds, hence 5 + 2 = 7.
    ledger->AddGems(2);
    EXPECT_EQ(ledger->CurrentDiamonds(), 7);
    EXPECT_EQ(ledger->GetCurrency(CurrencyType::Toxins), 3);
    EXPECT_EQ(diamondLabel->text, "7");
    EXPECT_EQ(labelsMade, 0);
    EXPECT_TRUE(counts.empty());
    EXPECT_EQ(ledger->totalGold, 10);
}

TEST_F(LedgerTest, VaultAmountsFillTheVaultAsWholeGems) {
    Begin();
    // The fraction is dropped, not rounded: 7.9 becomes 7 gems. The ledger keeps no balance of its
    // own for this currency, so GetCurrency reports 0 even after the vault was filled.
    ledger->AddCurrency(7.9, CurrencyType::Vault, true);
    EXPECT_EQ(vault->gemsInVault, 7);
    EXPECT_EQ(ledger->GetCurrency(CurrencyType::Vault), 0);
    EXPECT_EQ(labelsMade, 0);
    vault->gemsInVault = 0;
    ledger->AddCurrency(1e12, CurrencyType::Vault, false);  // saturates instead of overflowing
    EXPECT_EQ(vault->gemsInVault, std::numeric_limits<int32_t>::max());
}

TEST_F(LedgerTest, GainLabelsAreReusedAfterOneSecondAndDrawnOnTop) {
    Begin();
    // The second gain arrives while the first label is still showing, so the pool is empty and
    // another label has to be made.
    ledger->AddGoldWithEffect(1234);
    ledger->AddGoldWithEffect(5);
    ASSERT_EQ(labelsMade, 2);
    // Held as a pointer because the reuse below moves this label to the end of its parent, after
    // which LabelAt(0) would return the other one.
    Text* first = LabelAt(0);
    EXPECT_EQ(first->text, "1.23k");
    EXPECT_EQ(LabelAt(1)->text, "5");
    EXPECT_TRUE(first->gameObject().activeSelf());

    // The two advances bracket the one-second lifetime: at 0.9 s the labels are still up, at 1.1 s
    // both are hidden and back in the pool.
    scene.Advance(0.9);
    EXPECT_TRUE(first->gameObject().activeSelf());
    EXPECT_TRUE(ledger->popoffPool.empty());
    scene.Advance(0.2);
    EXPECT_FALSE(first->gameObject().activeSelf());
    EXPECT_EQ(ledger->popoffPool.size(), 2u);

    // Takes the label that was handed out first and leaves the other in the pool, so the count
    // falls from 2 to 1. It must become the last sibling because later siblings are painted over
    // earlier ones; left in its old place it could vanish behind a newer label.
    ledger->AddGoldWithEffect(7);
    EXPECT_EQ(labelsMade, 2);
    EXPECT_TRUE(first->gameObject().activeSelf());
    EXPECT_EQ(first->text, "7");
    EXPECT_EQ(first->gameObject().GetSiblingIndex(), labelParent->childCount() - 1);
    EXPECT_EQ(ledger->popoffPool.size(), 1u);
}

// The number form is the player's choice for every amount on screen, the gem label included; a
// change of it redoes the gem label at once.
TEST_F(LedgerTest, GainAndGemLabelsFollowTheScientificFlag) {
    Begin();
    scene.Statics<CurrencyControllerStatics>().useScientific = true;
    // Set directly, so it is the gold gain on the next line that brings the gem label up to date.
    ledger->totalDiamonds = 12345;
    ledger->AddGoldWithEffect(12345);
    EXPECT_EQ(LabelAt(0)->text, "1.23e4");
    EXPECT_EQ(diamondLabel->text, "1.23e4");
    // Goes through the setter, and the gem label changes with no further gain and no frame in
    // between. The gain label is not checked again after the switch.
    scene.Statics<CurrencyControllerStatics>().SetScientific(false);
    EXPECT_EQ(diamondLabel->text, "12.3k");
}

TEST_F(LedgerTest, SingleAndIntegerShortcutsAddWithoutLabels) {
    Begin();
    // 0.5 is exact in single precision, so the widened sum can be compared as exactly 10.5.
    ledger->AddGold(0.5f);
    EXPECT_EQ(ledger->totalGold, 10.5);
    EXPECT_EQ(labelsMade, 0);
}

// EnsureGold lifts the balance to a floor: 10 becomes 25, and a later floor of 3 changes nothing.
// The lift is not a gain, so the lifetime total stays 0 and the round total stays at the starting
// 10.
TEST_F(LedgerTest, EnsureGoldOnlyRaises) {
    Begin();
    ledger->EnsureGold(25);
    EXPECT_EQ(ledger->totalGold, 25);
    ledger->EnsureGold(3);
    EXPECT_EQ(ledger->totalGold, 25);
    EXPECT_EQ(ledger->totalGoldEver, 0);
    EXPECT_EQ(ledger->totalGoldThisRound, 10);
}

// Clears the balance together with the lifetime and round totals but leaves diamonds alone. With
// current at 0 and lerp at 1 the counter is already at its goal, so the player doesn't see it run
// down from 510.
TEST_F(LedgerTest, ResetMoneyZeroesGoldAndJumpsTheCounter) {
    Begin();
    ledger->AddCurrency(500, CurrencyType::Gold, false);
    ledger->totalDiamonds = 4;
    ledger->ResetMoney();
    EXPECT_EQ(ledger->totalGold, 0);
    EXPECT_EQ(ledger->totalGoldEver, 0);
    EXPECT_EQ(ledger->totalGoldThisRound, 0);
    EXPECT_EQ(ledger->totalDiamonds, 4);
    EXPECT_EQ(counter->current, 0);
    EXPECT_EQ(counter->lerp, 1);
    EXPECT_EQ(counter->outputText->text, "0");
}

// A tenth of 200 is 20. If the held key counted again on the second frame, the balance would grow
// by a tenth of 220 and reach 242.
TEST_F(LedgerTest, DeveloperKeyAddsATenthOfGoldOncePerPress) {
    Begin();
    ledger->totalGold = 200;
    scene.input().PressKey(Key::Space);
    scene.Step(1 / 60.f);
    EXPECT_EQ(ledger->totalGold, 220);
    scene.Step(1 / 60.f);  // still held: no new press
    EXPECT_EQ(ledger->totalGold, 220);
}

// ---- Start-up, saving and loading ----------------------------------------------------------------

TEST_F(LedgerTest, NewPlayerStartsWithTenGold) {
    // Defaults give 10 diamonds but no gold; the ten gold arrive with the first frame because
    // wasLoaded stays false. They are not counted in totalGoldEver.
    ledger->LoadDefault();
    EXPECT_EQ(ledger->totalGold, 0);
    EXPECT_EQ(ledger->totalDiamonds, 10);
    EXPECT_EQ(diamondLabel->text, "10");
    EXPECT_EQ(counter->end, 0);
    EXPECT_FALSE(ledger->wasLoaded);
    // Planted so that a count-up begun by the start rule would show as a lower value after the
    // frame.
    counter->lerp = 1;
    Begin();
    EXPECT_EQ(ledger->totalGold, 10);
    EXPECT_EQ(ledger->totalGoldThisRound, 10);
    EXPECT_EQ(ledger->totalGoldEver, 0);
    // The counter shows those 10 at once (it used to be left at 0 until the first gain).
    EXPECT_EQ(counter->lerp, 1);
    EXPECT_EQ(counter->end, 10);
    EXPECT_EQ(counter->outputText->text, "10");
}

TEST_F(LedgerTest, SaveWritesTheFiveTagsWithTheirKinds) {
    Begin();
    ledger->totalGold = 1.5;
    ledger->totalGoldEver = 2.5;
    ledger->totalGoldThisRound = 3.5;
    ledger->totalDiamonds = 4.5;
    ledger->timesGameReset = 6;
    // Toxins are given a value to show that they are not saved: the dictionary still holds exactly
    // five entries.
    ledger->totalToxins = 99;
    SaveDictionary dict;
    ledger->Save(dict);
    ASSERT_EQ(dict.Size(), 5u);
    // std::get throws when the variant holds another kind, so these lines check the stored type as
    // well as the number. Four tags are doubles, and timesReset is a 32-bit integer.
    EXPECT_EQ(std::get<double>(*dict.Find("gold")), 1.5);
    EXPECT_EQ(std::get<double>(*dict.Find("totalGold")), 2.5);
    EXPECT_EQ(std::get<double>(*dict.Find("totalThisRound")), 3.5);
    EXPECT_EQ(std::get<double>(*dict.Find("diamonds")), 4.5);
    EXPECT_EQ(std::get<int32_t>(*dict.Find("timesReset")), 6);
    // Each save needs a fresh dictionary, since a tag can't be written twice.
    EXPECT_THROW(ledger->Save(dict), std::invalid_argument);  // tags already taken
}

TEST_F(LedgerTest, LoadRestoresTagsAndKeepsThemPastTheStartRule) {
    SaveData data;
    data.Set("gold", 777.0);
    data.Set("totalGold", 900.0);
    data.Set("totalThisRound", 800.0);
    data.Set("diamonds", 3.0);
    data.Set("timesReset", int32_t(2));
    // Loading ahead of the first frame sets wasLoaded, which makes the start rule leave the 777
    // gold and the round total of 800 as they are.
    ledger->Load(SaveDataWrapper(data));
    Begin();
    EXPECT_TRUE(ledger->wasLoaded);
    EXPECT_EQ(ledger->totalGold, 777);
    EXPECT_EQ(ledger->totalGoldEver, 900);
    EXPECT_EQ(ledger->totalGoldThisRound, 800);
    EXPECT_EQ(ledger->totalDiamonds, 3);
    EXPECT_EQ(ledger->GetTimesGameReset(), 2);
    EXPECT_EQ(counter->end, 777);
    EXPECT_EQ(diamondLabel->text, "3");
}

TEST_F(LedgerTest, MissingTagsLoadTheirDefaults) {
    SaveData data;
    data.Set("gold", 5.0);
    ledger->Load(SaveDataWrapper(data));
    Begin();
    EXPECT_EQ(ledger->totalGold, 5);
    EXPECT_EQ(ledger->totalGoldEver, 0);
    // Zero and not 10: having loaded a save with just one tag is enough to switch the start rule
    // off. Diamonds still fall back to the new player's 10.
    EXPECT_EQ(ledger->totalGoldThisRound, 0);
    EXPECT_EQ(ledger->totalDiamonds, 10);
    EXPECT_EQ(ledger->timesGameReset, 0);
}

// One damaged tag costs that value only: the ledger reads the others and plays on.
TEST_F(LedgerTest, TagOfAnotherKindIsSkippedAndTheOtherTagsLoad) {
    SaveData data;
    data.Set("gold", 5.0);
    data.Set("totalGold", 900.0);
    data.Set("diamonds", std::string("lots"));
    data.Set("timesReset", int32_t(2));
    ledger->Load(SaveDataWrapper(data));
    Begin();
    EXPECT_TRUE(ledger->wasLoaded);
    EXPECT_EQ(ledger->totalGold, 5);
    EXPECT_EQ(ledger->totalGoldEver, 900);
    EXPECT_EQ(ledger->totalDiamonds, 10);  // the default of the damaged tag
    EXPECT_EQ(ledger->timesGameReset, 2);
    EXPECT_TRUE(scene.log().Contains("\"diamonds\""));
}

// Amounts the game cannot reach are brought back to what it can, each with a line naming the tag;
// gold stored as an int is that many gold.
TEST_F(LedgerTest, LoadedAmountsAreKeptToWhatTheGameCanReach) {
    // One row per damaged or unusual tag. The field is a pointer to member, which lets a single
    // loop check whichever total the tag feeds, and logged says whether the scene's log must name
    // the tag in quotes.
    struct Case {
        const char* tag;
        SaveValue stored;
        double CurrencyController::*field;
        double loaded;
        bool logged;
    };
    // Whole numbers are accepted for these double fields without a log line. Negative or
    // non-finite diamonds and totals become 0, infinity included, and are not capped at some
    // maximum. Gold that is NaN or infinite is left out because it takes the delayed repair
    // covered by BadGoldLoadTest.
    const Case cases[] = {
        {"gold", int32_t(1234), &CurrencyController::totalGold, 1234, false},
        {"gold", -50.0, &CurrencyController::totalGold, 0, true},
        {"diamonds", kNaN, &CurrencyController::totalDiamonds, 0, true},
        {"diamonds", -3.0, &CurrencyController::totalDiamonds, 0, true},
        {"diamonds", kInf, &CurrencyController::totalDiamonds, 0, true},
        {"diamonds", int32_t(40), &CurrencyController::totalDiamonds, 40, false},
        {"totalGold", kNaN, &CurrencyController::totalGoldEver, 0, true},
        {"totalGold", -1.0, &CurrencyController::totalGoldEver, 0, true},
        {"totalThisRound", kNaN, &CurrencyController::totalGoldThisRound, 0, true},
        {"totalThisRound", 7.0, &CurrencyController::totalGoldThisRound, 7, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        // A new scene per row gives an empty log, so a line from an earlier row can't satisfy this
        // one. The ledger stands alone in it, so Load also has to work without labels, counter or
        // vault.
        Scene s;
        auto* l = s.CreateObject("Ledger")->AddComponent<CurrencyController>();
        SaveData data;
        // Gives every row a valid gold value, so that the row's own tag is the one thing out of
        // order. In the gold rows the next Set replaces it.
        data.Set("gold", 3.0);
        data.Set(c.tag, c.stored);
        l->Load(SaveDataWrapper(data));
        EXPECT_EQ(l->*c.field, c.loaded);
        EXPECT_EQ(s.log().Contains(std::string("\"") + c.tag + "\""), c.logged);
    }
    Scene s;
    auto* l = s.CreateObject("Ledger")->AddComponent<CurrencyController>();
    SaveData data;
    // Tested apart from the table because the count of resets is an integer and doesn't fit its
    // pointer to a double member.
    data.Set("timesReset", int32_t(-4));
    l->Load(SaveDataWrapper(data));
    EXPECT_EQ(l->timesGameReset, 0);
    EXPECT_TRUE(s.log().Contains("\"timesReset\""));
}

TEST_F(LedgerTest, SaveAndLoadRoundTrip) {
    Begin();
    // Far beyond the range of a 64-bit integer, so the round trip holds only if amounts stay
    // doubles all the way. The totals are compared for exact equality.
    ledger->AddCurrency(1e40, CurrencyType::Gold, false);
    ledger->AddGems(25);
    SaveDictionary dict;
    ledger->Save(dict);
    SaveData data;
    for (auto& [tag, value] : dict.Entries()) data.Set(tag, value);

    Scene second;
    auto* restored = second.CreateObject("Ledger")->AddComponent<CurrencyController>();
    restored->Load(SaveDataWrapper(data));
    // Runs the first frame on the restored ledger, so the comparison covers the start rule as well
    // as the load.
    second.Step(1 / 60.f);
    EXPECT_EQ(restored->totalGold, ledger->totalGold);
    EXPECT_EQ(restored->totalGoldEver, ledger->totalGoldEver);
    EXPECT_EQ(restored->totalGoldThisRound, ledger->totalGoldThisRound);
    EXPECT_EQ(restored->totalDiamonds, 25);
}

// Adds the damaged gold value as a parameter to the ledger fixture, so each value gets its own
// freshly built scene.
class BadGoldLoadTest : public LedgerTest, public ::testing::WithParamInterface<double> {};

TEST_P(BadGoldLoadTest, RecoversFiveSecondsLaterWithEightHoursOfGold) {
    std::vector<std::pair<float, double>> payments;  // hours, gold at the time
    ScopedSubscription<float> payer;  // stands in for the game manager
    // The handler pays gold back into the ledger while the ledger is still raising the event, so
    // the reset must be finished by then. The subscription is declared after the list it fills and
    // is therefore released before it.
    payer.Bind(scene.Statics<CurrencyControllerStatics>().OnPayHoursOfGold, [&](float hours) {
        payments.emplace_back(hours, ledger->totalGold);
        ledger->AddGoldWithEffect(288000);
    });
    SaveData data;
    data.Set("gold", GetParam());
    data.Set("totalGold", 50.0);
    ledger->Load(SaveDataWrapper(data));
    Begin();
    // With the frame from Begin() about 4.92 s have passed, still short of five; the further 0.2 s
    // carries it over.
    scene.Advance(4.9);
    EXPECT_TRUE(payments.empty());
    EXPECT_EQ(message->lastText(), "");
    scene.Advance(0.2);
    EXPECT_EQ(message->lastText(), kGoldLoadedNaN);
    ASSERT_EQ(payments.size(), 1u);
    EXPECT_EQ(payments[0].first, 8.0f);
    EXPECT_EQ(payments[0].second, 0);  // money was reset before the payment
    EXPECT_EQ(ledger->totalGold, 288000);
    // The saved lifetime total of 50 is gone too: the repair resets all the money first, so the
    // result is 288000 and not 288050.
    EXPECT_EQ(ledger->totalGoldEver, 288000);
    // A long wait shows that the repair happens once and isn't repeated.
    scene.Advance(10);
    EXPECT_EQ(payments.size(), 1u);
}

// Negative infinity belongs here, unlike an ordinary negative such as -50, which is set to 0
// during the load without message or payment.
INSTANTIATE_TEST_SUITE_P(NaNAndInfinity, BadGoldLoadTest, ::testing::Values(kNaN, kInf, -kInf));

// Nobody listens to the payment event here. The message and the reset must not depend on a
// listener, and the balance simply stays at 0.
TEST_F(LedgerTest, BadGoldLoadWithoutAGameManagerStillResetsMoney) {
    SaveData data;
    data.Set("gold", kNaN);
    ledger->Load(SaveDataWrapper(data));
    Begin();
    scene.Advance(5.1);
    EXPECT_EQ(message->lastText(), kGoldLoadedNaN);
    EXPECT_EQ(ledger->totalGold, 0);
}

// ---- Prestige ----------------------------------------------------------------------------------

TEST_F(LedgerTest, ResetRewardFollowsTheBandsWithSinglePrecisionFactors) {
    struct Case {
        double earnedThisRound;
        double multiplier;
        double reward;
    };
    // The last rows differ from plain decimal factors (1e5 would give 662.828125).
    const Case cases[] = {
        {5, 1, 5},
        {10, 1, 10},
        {30, 1, 25},
        {70, 1, 52.5},
        {200, 1, 100.3125},
        {1e12, 1e-9, 175.3125},
        {1e5, 1, 662.8281318966765},
        {1e9, 1, 1736.8699428818363},
        {1e15, 1, 63226.999416959865},
    };
    for (const Case& c : cases) {
        ledger->totalGoldThisRound = c.earnedThisRound;
        ledger->resetMultiplier = c.multiplier;
        EXPECT_EQ(ledger->WorkOutResetReward(), c.reward) << c.earnedThisRound;
    }
}

TEST_F(LedgerTest, PrestigeAddsTheRewardAndRestartsTheRound) {
    Begin();
    ledger->totalGold = 5000;
    // The reward comes from the round total, not from the 5000 in hand: 200 gives 100.3125, added
    // to the initial amount of 1. Afterwards balance and round total are back at the starting 10,
    // while the lifetime 300 is kept.
    ledger->totalGoldThisRound = 200;
    ledger->totalGoldEver = 300;
    ledger->resetMultiplier = 1;
    counter->lerp = 1;
    ledger->PrestigeCurrency();
    EXPECT_EQ(ledger->GetTotalResetMultiplier(), 1 + 100.3125);
    EXPECT_EQ(ledger->GetTimesGameReset(), 1);
    EXPECT_EQ(ledger->totalGold, 10);
    EXPECT_EQ(ledger->GetTotalBrainsThisRound(), 10);
    EXPECT_EQ(ledger->GetTotalBrainsEver(), 300);
    EXPECT_EQ(counter->lerp, 1);
}

// Starts from an amount of 1: taking 0.25 leaves 0.75, and taking 5 more stops at 0. The applied
// factor is 1 plus a hundredth of the amount, so 0 gives 1 and 50 gives 1.5; without the floor a
// large removal would push it below 1.
TEST_F(LedgerTest, ResetMultiplierNeverDropsBelowZero) {
    ledger->RemoveResetMultiplierAmount(0.25);
    EXPECT_EQ(ledger->resetAmount, 0.75);
    ledger->RemoveResetMultiplierAmount(5);
    EXPECT_EQ(ledger->resetAmount, 0);
    EXPECT_EQ(ledger->GetTotalResetMultiplierToApply(), 1);
    ledger->resetAmount = 50;
    EXPECT_EQ(ledger->GetTotalResetMultiplierToApply(), 1.5);
}

}  // namespace
}  // namespace drift
