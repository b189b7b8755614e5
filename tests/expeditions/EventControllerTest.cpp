/*
 * Plays whole expeditions through EventController in a small scene and checks stage flow, fleet
 * odds, payouts, losses, reports and the alert countdown. Build must run first in a test, because
 * it creates the scene objects and fills the fixture's pointers. Many tests then go to the
 * challenge with chosen ships, overwrite its target so that the dice cannot change the outcome,
 * and deploy. Results are read from the managers, the fake screens and the recorded analytics.
 * Countdowns, typing and coins in flight advance with the scene's frames, so tests step the scene
 * before checking them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/CurrencyController.h"
#include "core/FieldIncomeStatics.h"
#include "core/IScreen.h"
#include "expeditions/EventBodyWriter.h"
#include "expeditions/EventController.h"
#include "expeditions/EventRewardSlot.h"
#include "expeditions/EventShipSelection.h"
#include "expeditions/EventTilePrefabs.h"
#include "fleet/ShipManager.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Services.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "rewards/AnalyticsManager.h"
#include "rewards/AugmentDisplay.h"
#include "rewards/AugmentManager.h"
#include "rewards/CoinBurster.h"
#include "core/SaveManager.h"
#include "rewards/LuckyBoxManager.h"
#include "rewards/VIPManager.h"
#include "support/GameSounds.h"
#include "tutorial/TutorialManager.h"
#include "ui/AudioManager.h"

namespace drift {
namespace {

// Plays both the expedition window and the ship picker, so a test can read whether the controller
// opened or closed them and can make a close fail.
class FakeScreen : public IScreen {
public:
    // Counts calls even when the screen is already open, so a needless second Open shows up as
    // opens == 2.
    void Open() override { open = true, ++opens; }
    void Close() override {
        // Each refused call uses up one count: with refuseCloses at 1 the first Close leaves the
        // screen open and the second one shuts it.
        if (refuseCloses > 0) {
            --refuseCloses;
            return;
        }
        open = false;
    }
    bool IsOpen() const override { return open; }
    bool open = false;
    int opens = 0;
    int refuseCloses = 0;
};

// Builds a type whose stock and total purchased agree. Level 0 gives a usable type and level -1 a
// locked one, and the sprite name follows from the ship name, so "Skiff" is expected to show
// "Skiff_ui".
Ship Type(const char* name, int32_t combat, int32_t level, int32_t stock) {
    Ship s;
    s.shipName = name;
    s.uiSprite = std::string(name) + "_ui";
    s.baseCost = 100;
    s.purchaseCost = 1000;
    s.miningSpeed = s.capacity = s.flySpeed = s.efficiency = 10;
    s.baseCombatEffect = combat;
    s.shipLevel = level;
    s.currentCount = stock;
    s.totalPurchased = stock;
    return s;
}

// Title and body are derived from the identifier, so tests can expect exact text such as "TITLE
// start". They read s.stageID because id has been moved from by then.
EventStage Stage(std::string id, EventStageType type) {
    EventStage s;
    s.stageID = std::move(id);
    s.stageType = type;
    s.titleText = "TITLE " + s.stageID;
    s.bodyText = "Body of " + s.stageID + ".";
    return s;
}

// Each inner list becomes one option button labelled after its first identifier, so {{"fight"},
// {"left"}} gives "GO fight" and "GO left". An inner list must not be empty, since front() is
// read.
EventStage Text(std::string id, std::vector<std::vector<std::string>> options, bool start = false) {
    EventStage s = Stage(std::move(id), EventStageType::Default);
    for (auto& ids : options) s.eventOptions.push_back(EventOption{"GO " + ids.front(), ids});
    s.isStartStage = start;
    return s;
}

// The three outcomes have fixed identifiers, so a story using this needs stages called "won",
// "lost" and "left" for the fight to lead anywhere.
EventStage Challenge(std::string id, int32_t rating) {
    EventStage s = Stage(std::move(id), EventStageType::Challenge);
    s.challengeRating = rating;
    s.winStage = "won";
    s.loseStage = "lost";
    s.exitStage = "left";
    return s;
}

// The pointers below stay null until Build has run; the constructor sets up no managers.
class EventControllerTest : public ::testing::Test {
protected:
    // A stock of six copies of an effect-3 type and two of an effect-2 type; a story of one start, a
    // fork, a challenge and the three ends.
    void Build(std::vector<EventStage> stages = {}, std::vector<Ship> ships = {}) {
        // An empty list selects the default, so a test can pass {} for the stages and still supply
        // its own fleet.
        if (stages.empty()) {
            EventStage won = Stage("won", EventStageType::Win);
            // Gems and lucky boxes appear twice on purpose: the totals must be summed by kind, 12
            // + 3 gems and 3 + 1 boxes, while each entry keeps its own tile.
            won.eventRewards = {EventReward(RewardType::Gold, 30, Tier::Common, AugmentEffect::Capacity),
                                EventReward(RewardType::Gems, 12, Tier::Common, AugmentEffect::Capacity),
                                EventReward(RewardType::Augments, 2, Tier::Rare, AugmentEffect::MineSpeed),
                                EventReward(RewardType::LuckyBoxes, 3, Tier::Uncommon, AugmentEffect::Capacity),
                                EventReward(RewardType::LuckyBoxes, 1, Tier::Epic, AugmentEffect::Capacity),
                                EventReward(RewardType::VIPPoints, 25, Tier::Common, AugmentEffect::Capacity),
                                EventReward(RewardType::Gems, 3, Tier::Common, AugmentEffect::Capacity)};
            // Option 0 must lead to the fight and option 1 to the exit; ToChallenge and several
            // tests select them by position.
            stages = {Text("start", {{"fight"}, {"left"}}, true), Challenge("fight", 1), won,
                      Stage("lost", EventStageType::Lose), Stage("left", EventStageType::Exit)};
        }
        // Tests name these types by index: 0 is Skiff, 1 is Driller and 2 is the locked one. The
        // stock is 2 + 6 = 8 ships.
        if (ships.empty()) ships = {Type("Skiff", 2, 0, 2), Type("Driller", 3, 0, 6), Type("Locked", 9, -1, 0)};
        scene.Build([&] {
            GameObject* m = scene.CreateObject("Managers");
            currency = m->AddComponent<CurrencyController>();
            currency->wasLoaded = true;
            tutorial = m->AddComponent<TutorialManager>();
            test::UseGameSounds(*m->AddComponent<AudioManager>());
            m->AddComponent<AnalyticsManager>();
            augments = m->AddComponent<AugmentManager>();
            boxes = m->AddComponent<LuckyBoxManager>();
            std::vector<LuckyBoxTemplate> kinds;
            for (int t = 0; t <= 4; ++t) kinds.push_back({Tier(t), "luckybox", {1}, {1, 0, 0, 0, 0}});
            boxes->SetTemplates(std::move(kinds));
            vip = m->AddComponent<VIPManager>();
            m->AddComponent<CoinBurster>();
            shipManager = m->AddComponent<ShipManager>();
            // The controller's fleet figures come from these entries, and tests change
            // currentCount here later to alter the stock in the middle of a run.
            shipManager->shipTemplates = ships;

            GameObject* window = scene.CreateObject("Window");
            events = window->AddComponent<EventController>();
            events->eventStages = stages;
            events->alertButton = scene.CreateObject("Alert");
            events->alertScreen = &window_;
            events->shipSelectionScreen = &picker_;
            // The qualified name is required: plain Text would find the stage helper above instead
            // of the widget class.
            events->titleText = window->CreateChild("Title")->AddComponent<drift::Text>();
            GameObject* body = window->CreateChild("Body");
            events->bodyText = body->AddComponent<drift::Text>();
            events->bodyWriter = body->AddComponent<EventBodyWriter>();
            events->bodyWriter->label = events->bodyText;
            events->buttonSelection = window->CreateChild("Options");
            events->shipSection = window->CreateChild("Ships");
            events->rewardSection = window->CreateChild("Rewards");
            events->lossesSection = window->CreateChild("Losses");
            events->closeSection = window->CreateChild("Close");
            // One button more than the default start stage has options, so a test can check that a
            // spare button is hidden.
            for (int i = 0; i < 3; ++i) {
                GameObject* b = events->buttonSelection->CreateChild("Option" + std::to_string(i));
                events->buttonOptions.push_back({b->AddComponent<Button>(), b->AddComponent<drift::Text>()});
            }
            // Five slots, the same number of ships that the strongest fleet is summed over.
            for (int i = 0; i < 5; ++i) events->shipSelections.push_back(events->shipSection->CreateChild("Slot")->AddComponent<Image>());
            events->successChance = events->shipSection->CreateChild("Chance")->AddComponent<drift::Text>();
            events->deployButton = events->shipSection->CreateChild("Deploy");
            events->retreatButton = events->shipSection->CreateChild("Retreat");
            events->shipChoiceTemplate = &EventTilePrefabs::ShipChoiceTile;
            events->shipSelectionParent = scene.CreateObject("PickerGrid");
            events->rewardTemplate = &EventTilePrefabs::RewardTile;
            events->rewardDisplayParent = events->rewardSection->CreateChild("Tiles");
            // Two rows are enough for the default fleet, in which just two types have stock and
            // can be lost.
            for (int i = 0; i < 2; ++i) {
                GameObject* row = events->lossesSection->CreateChild("Row" + std::to_string(i));
                events->shipsLost.push_back({row, row->CreateChild("Ship")->AddComponent<Image>(),
                                             row->CreateChild("Count")->AddComponent<drift::Text>()});
            }
            events->salvagedText = events->lossesSection->CreateChild("Salvage")->AddComponent<drift::Text>();
        });
        // Reads gps at each call rather than copying it, so a test may change the income after
        // Build. At 10 gold a second, a reward of 30 minutes is 30 x 60 x 10 = 18000.
        scene.Statics<FieldIncomeStatics>().totalGoldPerSecond = [this] { return gps; };
        // One frame passes before the test body starts, so a countdown read right after Build may
        // already be a frame shorter than it was drawn.
        scene.Step(1 / 60.f);
    }

    // Runs fixed frames of 1/60 s until their sum reaches the given time: 2 seconds take about 120
    // frames and 0 takes none.
    void StepSeconds(float seconds) {
        for (float t = 0; t < seconds; t += 1 / 60.f) scene.Step(1 / 60.f);
    }
    // Past the typing: the stage's content can be tapped.
    void FinishTyping() { events->bodyWriter->Stop(); }
    // Starts the story and goes to its challenge with the given ships deployed.
    void ToChallenge(std::vector<int> deployed) {
        events->StartRandomEvent();
        events->SelectOption(0);
        // A failed ASSERT leaves just this helper, not the calling test, which then goes on with
        // no ships deployed.
        ASSERT_EQ(events->currentID, "fight");
        // The position in the list is the slot and the value is the type index: {1, 1, 0} puts
        // type 1 in slots 0 and 1 and type 0 in slot 2. An empty list stops at the challenge with
        // free slots.
        for (size_t slot = 0; slot < deployed.size(); ++slot) {
            // The slot has to be chosen first, because SelectShipForSlot takes only a type and
            // fills the slot picked last.
            events->SelectShip(int(slot));
            events->SelectShipForSlot(deployed[slot]);
        }
    }
    // Searches from the newest event backwards and returns null if the name was never sent. The
    // pointer leads into the recorded list, so fetch it after the last event a test expects.
    const RecordingAnalytics::Event* LastEvent(const std::string& name) {
        const auto& sent = scene.services().recordingAnalytics()->events;
        for (auto it = sent.rbegin(); it != sent.rend(); ++it)
            if (it->name == name) return &*it;
        return nullptr;
    }

    Scene scene;
    FakeScreen window_, picker_;
    double gps = 10;
    CurrencyController* currency = nullptr;
    TutorialManager* tutorial = nullptr;
    AugmentManager* augments = nullptr;
    LuckyBoxManager* boxes = nullptr;
    VIPManager* vip = nullptr;
    ShipManager* shipManager = nullptr;
    EventController* events = nullptr;
};

TEST_F(EventControllerTest, AlertShowsAfterItsCountdownWithTheRadarAndWaitsForATap) {
    Build();
    EXPECT_FALSE(events->alertButton->activeSelf());
    // The first wait lies between 45 and 120 seconds; the lower bound gives way by the one frame
    // that Build has already run.
    EXPECT_GE(events->countdownToNext, 45 - 1 / 60.f);
    EXPECT_LE(events->countdownToNext, 120);
    StepSeconds(events->countdownToNext + 0.1f);
    EXPECT_TRUE(events->alertButton->activeSelf());
    const auto keys = scene.services().recordingAudio()->Keys();
    EXPECT_NE(std::find(keys.begin(), keys.end(), "Radar"), keys.end());
    // The next wait is drawn as soon as the alert shows and may last up to 150 seconds. It is not
    // running yet, so no frame has to be allowed for.
    EXPECT_GE(events->countdownToNext, 45);
    EXPECT_LE(events->countdownToNext, 150);
    const float next = events->countdownToNext;
    StepSeconds(200);  // shown: the countdown waits
    EXPECT_FLOAT_EQ(events->countdownToNext, next);
    events->StartRandomEvent();
    EXPECT_FALSE(events->alertButton->activeSelf());
    EXPECT_TRUE(window_.open);
    StepSeconds(200);  // the window is open: no countdown
    EXPECT_FLOAT_EQ(events->countdownToNext, next);
}

TEST_F(EventControllerTest, AlertWaitsForTheTutorial) {
    Build();
    tutorial->tutorialCompleted = false;
    // Longer than the 120 seconds the first countdown can last, so only the unfinished tutorial
    // can be holding the alert back.
    StepSeconds(130);
    EXPECT_FALSE(events->alertButton->activeSelf());
}

TEST_F(EventControllerTest, StageContentShowsOnlyOnceTheBodyIsTyped) {
    Build();
    events->StartRandomEvent();
    // The entry stays the start stage for the whole run and is what the final report sends as
    // EventStart.
    EXPECT_EQ(events->entry, "start");
    EXPECT_EQ(events->titleText->text, "TITLE start");
    EXPECT_TRUE(events->buttonSelection->activeSelf());
    EXPECT_FALSE(events->shipSection->activeSelf());
    EXPECT_FALSE(events->closeSection->activeSelf());
    // The section is already active while the body types; it is the CanvasGroup that hides it and
    // blocks taps. Checking activeSelf alone would therefore not show whether the player can use
    // the options.
    CanvasGroup* options = events->buttonSelection->GetComponent<CanvasGroup>();
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->alpha, 0);
    EXPECT_FALSE(options->interactable);
    // The start stage has two options, so the second button is shown and the third is hidden.
    EXPECT_TRUE(events->buttonOptions[1].button->gameObject().activeSelf());
    EXPECT_FALSE(events->buttonOptions[2].button->gameObject().activeSelf());
    EXPECT_EQ(events->buttonOptions[1].buttonText->text, "GO left");
    // Two seconds are enough to type the 14 characters of "Body of start."
    StepSeconds(2);
    EXPECT_EQ(events->bodyText->text, "Body of start.");
    EXPECT_EQ(options->alpha, 1);
    EXPECT_TRUE(options->interactable);
}

TEST_F(EventControllerTest, ChallengeTargetFollowsTheStrongestFleetAndRating) {
    // Six copies of effect 3 and two of effect 2: the strongest five are 15. Rating 1 gives 4..8,
    // rating 4 adds 0.999 and gives 5..9.
    std::vector<EventStage> stages{Text("start", {{"r1"}, {"r4"}}, true), Challenge("r1", 1), Challenge("r4", 4),
                                   Stage("won", EventStageType::Win), Stage("lost", EventStageType::Lose),
                                   Stage("left", EventStageType::Exit)};
    Build(stages);
    EXPECT_EQ(events->GetMaxDeployable(), 15);
    int low1 = 99, high1 = 0, low4 = 99, high4 = 0;
    // Both ranges hold five values, so 300 seeds reach the lowest and the highest of each. The
    // exact comparisons below depend on that.
    for (uint64_t seed = 0; seed < 300; ++seed) {
        events->Seed(seed);
        // SetupStage jumps straight to a stage without a running expedition and draws a new target
        // each time, so the loop needs no start or close.
        events->SetupStage("r1");
        low1 = std::min(low1, events->target), high1 = std::max(high1, events->target);
        events->SetupStage("r4");
        low4 = std::min(low4, events->target), high4 = std::max(high4, events->target);
    }
    EXPECT_EQ(low1, 4);
    EXPECT_EQ(high1, 8);
    EXPECT_EQ(low4, 5);
    EXPECT_EQ(high4, 9);
    // With no ship in a slot the text asks for a selection, and retreat is offered in place of
    // deploy.
    EXPECT_EQ(events->successChance->text, EventController::kSelectShips);
    EXPECT_TRUE(events->retreatButton->activeSelf());
    EXPECT_FALSE(events->deployButton->activeSelf());
}

TEST_F(EventControllerTest, MaxDeployableTakesTheStrongestFiveAndStopsWithTheStock) {
    // C is as strong as B but has no copies, so it must add nothing. Only three ships are in
    // stock, so the sum ends before five are reached.
    Build({}, {Type("A", 2, 0, 1), Type("B", 5, 0, 2), Type("C", 5, 0, 0)});
    EXPECT_EQ(events->GetMaxDeployable(), 12);  // 5 + 5 + 2
    shipManager->shipTemplates[0].currentCount = shipManager->shipTemplates[1].currentCount = 0;
    EXPECT_EQ(events->GetMaxDeployable(), 0);
}

TEST_F(EventControllerTest, ShipChoicesShowTheProbabilityAndRespectTheStock) {
    Build();
    ToChallenge({});
    // Replaces the drawn target so that the percentages below can be worked out by hand.
    events->target = 3;
    events->SelectShip(0);
    EXPECT_TRUE(picker_.open);
    ASSERT_EQ(events->eventShipSelections.size(), 3u);
    // The checks below read this same tile after further SelectShip calls, so they rely on the
    // tiles being updated in place rather than created again.
    EventShipSelection& skiff = *events->eventShipSelections[0];
    EXPECT_EQ(skiff.shipName->text, "Skiff");
    EXPECT_EQ(skiff.shipImage->sprite, "Skiff_ui");
    EXPECT_EQ(skiff.shipCount->text, "2");
    EXPECT_EQ(skiff.shipCE->text, "COMBAT EFFECT: 2");
    // Type 2 has level -1, so its tile shows the lock and cannot be tapped.
    EXPECT_TRUE(events->eventShipSelections[2]->lockedPanel->activeSelf());
    EXPECT_FALSE(events->eventShipSelections[2]->button->interactable);
    EXPECT_FALSE(events->eventShipSelections[0]->lockedPanel->activeSelf());
    skiff.button->Click();
    EXPECT_FALSE(picker_.open);
    // shipSelection holds the type index for each slot, with -1 for an empty one; the similarly
    // named shipSelections holds the slot pictures.
    EXPECT_EQ(events->shipSelection[0], 0);
    EXPECT_EQ(events->shipSelections[0]->color, Color::White());
    // A filled slot is drawn in white, while the free one after it shows the ship as a
    // half-transparent black shape.
    EXPECT_EQ(events->shipSelections[1]->color, (Color{0, 0, 0, 0.5f}));
    EXPECT_EQ(events->shipSelections[1]->sprite, "Skiff_ui");
    EXPECT_EQ(events->successChance->text, "PROBABILITY OF VICTORY: 0%");  // one die of 2 cannot reach 3
    EXPECT_TRUE(events->deployButton->activeSelf());
    EXPECT_FALSE(events->retreatButton->activeSelf());

    events->SelectShip(1);
    EXPECT_EQ(skiff.shipCount->text, "1");  // one of two is in a slot: still selectable
    EXPECT_TRUE(skiff.button->interactable);
    skiff.button->Click();
    // Two dice of 1 to 2 give the sums 2, 3, 3 and 4. Three of the four reach 3, so equalling the
    // target counts as a win.
    EXPECT_EQ(events->successChance->text, "PROBABILITY OF VICTORY: 75%");  // 2 and 2 against 3
    EXPECT_EQ(events->shownPercent, 75);

    events->SelectShip(2);
    // Both Skiffs are in slots now, so none is left for slot 2 and the tile stops taking taps.
    EXPECT_EQ(skiff.shipCount->text, "0");
    EXPECT_FALSE(skiff.button->interactable);
    // The console or a stale tap: a third Skiff is refused, a locked type too.
    events->SelectShipForSlot(0);
    events->SelectShipForSlot(2);
    EXPECT_EQ(events->shipSelection[2], -1);
    // Refilling a slot with the type already there is allowed: its copy is free again.
    events->SelectShip(1);
    events->SelectShipForSlot(0);
    EXPECT_EQ(events->shipSelection[1], 0);
    events->SelectShip(1);
    events->SelectShipForSlot(1);
    EXPECT_EQ(events->shipSelection[1], 1);
    // Swapping the type in slot 1 replaced a ship rather than adding one: slots 0 and 1 are
    // filled, and the refused taps left slot 2 empty.
    EXPECT_EQ(events->GetShipsDeployed(), 2);
}

TEST_F(EventControllerTest, WinPaysEveryRewardKindOnceAtCloseAndReportsIt) {
    Build();
    ToChallenge({1, 1, 1, 1, 1});
    events->target = 5;  // five dice of 3 always reach 5
    // The target was changed behind the controller's back, so the shown percentage has to be
    // worked out again by hand.
    events->CalculateCurrentProbability();
    EXPECT_EQ(events->successChance->text, "PROBABILITY OF VICTORY: 100%");
    events->Deploy();
    ASSERT_EQ(events->currentID, "won");
    EXPECT_TRUE(events->rewardSection->activeSelf());
    EXPECT_TRUE(events->closeSection->activeSelf());
    // Seven rewards give seven tiles: the two gem rewards and the two box rewards are not merged
    // on screen, though their totals are in the report.
    ASSERT_EQ(events->activeRewards.size(), 7u);
    EXPECT_EQ(events->activeRewards[0]->countText->text, "18k");  // 30 minutes of 10 gold a second
    EXPECT_EQ(events->activeRewards[1]->countText->text, "12");
    EXPECT_FALSE(events->activeRewards[2]->icon->gameObject().activeSelf());
    EXPECT_TRUE(events->activeRewards[2]->augment->gameObject().activeSelf());
    // Read before the close, so the later checks measure just what this expedition paid.
    const double gold = currency->CurrentGold(), gems = currency->CurrentDiamonds();
    FinishTyping();
    events->Close();
    events->Close();  // a second tap on the close button pays nothing more
    StepSeconds(5);   // coins land
    EXPECT_DOUBLE_EQ(currency->CurrentGold() - gold, 18000);
    EXPECT_DOUBLE_EQ(currency->CurrentDiamonds() - gems, 15);
    EXPECT_EQ(augments->GetCount(AugmentEffect::MineSpeed, Tier::Rare), 2);
    // The first box shows at once, the others wait behind it.
    ASSERT_TRUE(boxes->Showing());
    EXPECT_EQ(boxes->currentTier, Tier::Uncommon);
    // Three Uncommon boxes and one Epic were won. One Uncommon is on show, which leaves two and
    // the Epic, in the order of the rewards.
    EXPECT_EQ(std::vector<Tier>(boxes->boxQueue.begin(), boxes->boxQueue.end()),
              (std::vector<Tier>{Tier::Uncommon, Tier::Uncommon, Tier::Epic}));
    EXPECT_EQ(vip->GetPoints(), 25);
    EXPECT_FALSE(window_.open);
    const RecordingAnalytics::Event* report = LastEvent("CompleteEvent");
    ASSERT_NE(report, nullptr);
    // The order of the parameters matters as well as their values. Gems are 12 + 3 and boxes 3 +
    // 1, and gold is the converted amount, not the 30 minutes.
    EXPECT_EQ(report->parameters,
              (std::vector<AnalyticsParameter>{{"EventStart", std::string("start")},
                                               {"EventEndState", std::string("Win")},
                                               {"GoldRewarded", 18000.0},
                                               {"GemsRewarded", 15.0},
                                               {"AugmentsRewarded", 2.0},
                                               {"LuckyBoxesRewarded", 4.0},
                                               {"VIPPointsRewarded", 25.0}}));
    // The second Close must not send a second report.
    EXPECT_EQ(scene.services().recordingAnalytics()->events.size(), 1u);
    EXPECT_EQ(events->lastOutcome, "Win");
}

TEST_F(EventControllerTest, LossDestroysAShareOfTheDeployedShipsFromDifferentSlotsAndPaysTheirSalvage) {
    Build();
    // Three Drillers and two Skiffs can roll at most 3 x 3 + 2 x 2 = 13.
    ToChallenge({1, 1, 1, 0, 0});
    events->target = 99;  // past the highest roll of 13
    events->CalculateCurrentProbability();
    EXPECT_EQ(events->successChance->text, "PROBABILITY OF VICTORY: 0%");
    const double gold = currency->CurrentGold();
    events->Deploy();
    ASSERT_EQ(events->currentID, "lost");
    int lost = 0;
    // Losses are kept as pairs of type and count, so ships of two types have to be added up.
    for (const auto& [type, count] : events->lastLosses) lost += count;
    // The share lies between a quarter and a half, rounded up: 5 x 0.25 = 1.25 gives 2 and 5 x 0.5
    // = 2.5 gives 3.
    EXPECT_TRUE(lost == 2 || lost == 3) << lost;
    EXPECT_EQ(shipManager->GetTotalShipCount(), 8 - lost);
    EXPECT_TRUE(events->shipsLost[0].mainObject->activeSelf());
    EXPECT_EQ(events->shipsLost[0].countText->text, std::to_string(events->lastLosses[0].second));
    double salvage = 0;
    for (const auto& [type, count] : events->lastLosses) salvage += shipManager->GetSalvage(type, count);
    EXPECT_GT(salvage, 0);
    EXPECT_DOUBLE_EQ(events->salvage, salvage);
    events->Close();
    events->Close();
    StepSeconds(5);
    EXPECT_DOUBLE_EQ(currency->CurrentGold() - gold, salvage);
    // A loss reports just the start and the outcome; the reward totals, and the salvage too, are
    // left out.
    EXPECT_EQ(LastEvent("CompleteEvent")->parameters,
              (std::vector<AnalyticsParameter>{{"EventStart", std::string("start")}, {"EventEndState", std::string("Lose")}}));
}

// Quitting (or pausing) on an end screen: the save pays what the screen offers; its close then pays
// nothing more and still reports the expedition with everything it gave.
TEST_F(EventControllerTest, ASaveOnAnEndScreenPaysItsRewardsOrSalvageOnce) {
    Build();
    ToChallenge({1, 1, 1, 1, 1});
    events->target = 5;
    events->Deploy();
    ASSERT_EQ(events->currentID, "won");
    const double gold = currency->CurrentGold(), gems = currency->CurrentDiamonds();
    scene.Statics<SaveManagerStatics>().OnBeforeSave.Raise();
    // No frame is stepped between the event and this check, so the money must be there at once and
    // not wait for coins to land.
    EXPECT_DOUBLE_EQ(currency->CurrentGold() - gold, 18000) << "paid before the save writes";
    EXPECT_DOUBLE_EQ(currency->CurrentDiamonds() - gems, 15);
    EXPECT_EQ(vip->GetPoints(), 25);
    scene.Statics<SaveManagerStatics>().OnBeforeSave.Raise();  // an autosave later pays nothing more
    FinishTyping();
    events->Close();
    StepSeconds(5);
    EXPECT_DOUBLE_EQ(currency->CurrentGold() - gold, 18000);
    EXPECT_DOUBLE_EQ(currency->CurrentDiamonds() - gems, 15);
    EXPECT_EQ(vip->GetPoints(), 25);
    const RecordingAnalytics::Event* report = LastEvent("CompleteEvent");
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->parameters.size(), 7u);
    // Index 2 follows EventStart and EventEndState. The amount is still the full one although the
    // save, not the close, paid it.
    EXPECT_EQ(report->parameters[2], (AnalyticsParameter{"GoldRewarded", 18000.0}));

    // Runs a second expedition in the same scene, which works only because the first was closed; a
    // start during a running one is ignored.
    ToChallenge({1, 1, 1, 0, 0});
    events->target = 99;
    const double before = currency->CurrentGold();
    events->Deploy();
    ASSERT_EQ(events->currentID, "lost");
    const double salvage = events->salvage;
    // With a salvage of 0 the equalities below would hold even if nothing were ever paid.
    ASSERT_GT(salvage, 0);
    scene.Statics<SaveManagerStatics>().OnBeforeSave.Raise();
    EXPECT_DOUBLE_EQ(currency->CurrentGold() - before, salvage);
    events->Close();
    StepSeconds(5);
    EXPECT_DOUBLE_EQ(currency->CurrentGold() - before, salvage);
    EXPECT_DOUBLE_EQ(events->lastSalvagePaid, salvage);
}

TEST_F(EventControllerTest, LossCountsFollowTheFleetSize) {
    // One ship: that ship. Five: two or three, each from another slot (never more of a type than it
    // had in slots).
    Build({}, {Type("Solo", 3, 0, 5)});
    for (int deployed : {1, 2, 3, 4, 5}) {
        std::set<int> seen;
        for (uint64_t seed = 0; seed < 40; ++seed) {
            SCOPED_TRACE(::testing::Message() << deployed << " ships, seed " << seed);
            // The previous round destroyed ships, so the stock is refilled to make every round
            // start with five.
            shipManager->shipTemplates[0].currentCount = shipManager->shipTemplates[0].totalPurchased = 5;
            events->Seed(seed);
            ToChallenge(std::vector<int>(size_t(deployed), 0));
            events->target = 99;
            events->Deploy();
            // All ships are of one type, so a single pair holds the whole loss.
            const int lost = events->lastLosses.empty() ? 0 : events->lastLosses[0].second;
            seen.insert(lost);
            EXPECT_EQ(shipManager->GetCurrentShipCount(0), 5 - lost);
            // Needed for the next round: ToChallenge cannot start a new story while this one is
            // still running.
            events->Close();
        }
        // ceil(r x n), r in [0.25, 0.5]: four ships give one only at r = 0.25 exactly.
        const std::set<int> expected = deployed <= 2   ? std::set<int>{1}
                                       : deployed == 3 ? std::set<int>{1, 2}
                                       : deployed == 4 ? std::set<int>{2}
                                                       : std::set<int>{2, 3};
        // Comparing sets works both ways: each expected count turned up within the 40 seeds and no
        // other did. Three ships give 0.75 to 1.5, rounded up to 1 or 2.
        EXPECT_EQ(seen, expected) << deployed << " ships";
    }
}

TEST_F(EventControllerTest, AShipThatLeftTheStockSinceItWasDeployedIsNotLostTwice) {
    Build({}, {Type("Solo", 3, 0, 1)});
    ToChallenge({0});
    shipManager->shipTemplates[0].currentCount = 0;  // sent to an outpost meanwhile
    events->target = 99;
    events->Deploy();
    // The slot still names the ship, but the stock is empty, so nothing is destroyed, no salvage
    // is owed and the count does not drop below 0.
    EXPECT_TRUE(events->lastLosses.empty());
    EXPECT_EQ(shipManager->GetCurrentShipCount(0), 0);
    EXPECT_EQ(events->salvage, 0);
}

TEST_F(EventControllerTest, ALossWithoutADeployedShipLosesAndPaysNothing) {
    Build();
    events->StartRandomEvent();
    const double gold = currency->CurrentGold();
    // Goes from the start stage directly to the loss, a path on which no slot was ever filled.
    events->SetupStage("lost");
    EXPECT_TRUE(events->lastLosses.empty());
    EXPECT_EQ(events->salvage, 0);
    EXPECT_EQ(events->salvagedText->text, "0");
    EXPECT_FALSE(events->shipsLost[0].mainObject->activeSelf());
    EXPECT_EQ(shipManager->GetTotalShipCount(), 8);
    events->Close();
    StepSeconds(5);
    EXPECT_EQ(currency->CurrentGold(), gold);
}

TEST_F(EventControllerTest, RetreatLeadsToTheExitAndDeployNeedsAShip) {
    Build();
    ToChallenge({});
    events->Deploy();  // no ship: nothing
    EXPECT_EQ(events->currentID, "fight");
    events->SelectOption(0);  // not a text stage: nothing
    EXPECT_EQ(events->currentID, "fight");
    // Follows the challenge's exitStage, which the helper sets to "left".
    events->Retreat();
    EXPECT_EQ(events->currentID, "left");
    events->Retreat();  // not a challenge any more
    EXPECT_EQ(events->currentID, "left");
    EXPECT_TRUE(events->closeSection->activeSelf());
    events->Close();
    // The second parameter is EventEndState, so a retreat is reported as an exit and not as a
    // loss.
    EXPECT_EQ(LastEvent("CompleteEvent")->parameters[1].value, AnalyticsValue(std::string("Exit")));
}

TEST_F(EventControllerTest, StaleTapsAfterTheExpeditionClosedChangeNothing) {
    Build();
    ToChallenge({1, 1});
    events->Retreat();
    events->Close();
    const auto stock = shipManager->GetTotalShipCount();
    // Each call below is one that a late tap could still trigger; none may open a screen, touch
    // the fleet or send another report.
    events->SelectOption(0);
    events->SelectShip(0);
    events->SelectShipForSlot(1);
    events->Deploy();
    events->Retreat();
    events->Close();
    EXPECT_FALSE(window_.open);
    EXPECT_FALSE(picker_.open);
    EXPECT_EQ(shipManager->GetTotalShipCount(), stock);
    EXPECT_EQ(scene.services().recordingAnalytics()->events.size(), 1u);
}

TEST_F(EventControllerTest, ASecondStartWhileOneRunsKeepsTheRunningOne) {
    Build();
    events->StartRandomEvent();
    events->SelectOption(0);
    events->StartRandomEvent();
    EXPECT_EQ(events->currentID, "fight");
    // The repeated start must not even reopen the window, which is why the fake screen counts its
    // openings.
    EXPECT_EQ(window_.opens, 1);
}

TEST_F(EventControllerTest, CloseRefusedByAnAnimatingWindowIsRetried) {
    Build();
    events->StartRandomEvent();
    // Option 1 leads straight to the exit stage, where the expedition can be closed.
    events->SelectOption(1);
    window_.refuseCloses = 1;
    events->Close();
    EXPECT_TRUE(window_.open);
    // A few frames pass without another call to Close, so the controller itself has to try again.
    StepSeconds(0.1f);
    EXPECT_FALSE(window_.open);
}

TEST_F(EventControllerTest, StartStagesNeedingShipsWaitForFourInStock) {
    std::vector<EventStage> stages{Text("free", {{"left"}}, true), Text("big", {{"left"}}, true),
                                   Stage("left", EventStageType::Exit)};
    stages[1].requireShips = true;
    // Makes "big" the likely draw once it is allowed. Fifty draws of "free" with three ships
    // therefore show that it was excluded and not just unlucky.
    stages[1].weight = 1000;
    Build(stages, {Type("Solo", 3, 0, 3)});
    for (int i = 0; i < 50; ++i) EXPECT_EQ(events->GetEntryStage(), "free");
    shipManager->shipTemplates[0].currentCount = 4;
    int big = 0;
    for (int i = 0; i < 50; ++i) big += events->GetEntryStage() == "big";
    // The draw stays random, so a few results of "free" are tolerated.
    EXPECT_GT(big, 40);
}

TEST_F(EventControllerTest, WithNoEligibleStartTheWindowStaysShut) {
    std::vector<EventStage> stages{Text("big", {{"left"}}, true), Stage("left", EventStageType::Exit)};
    stages[0].requireShips = true;
    Build(stages, {Type("Solo", 3, 0, 1)});
    // Switched on by hand, so the test can see that a start which finds no stage still puts the
    // alert away.
    events->alertButton->SetActive(true);
    events->StartRandomEvent();
    // An empty string is how GetEntryStage says that no start stage is eligible.
    EXPECT_EQ(events->GetEntryStage(), "");
    EXPECT_FALSE(window_.open);
    EXPECT_FALSE(events->Running());
    EXPECT_FALSE(events->alertButton->activeSelf());  // and its countdown runs again
}

TEST_F(EventControllerTest, TheFirstStageOfAnIdentifierWinsAndBothCountAsStarts) {
    std::vector<EventStage> stages{Text("a", {{"left"}}, true), Text("a", {{"other"}}, true),
                                   Stage("left", EventStageType::Exit), Stage("other", EventStageType::Exit)};
    Build(stages);
    // The list of starts keeps one entry for each start stage, duplicates included, while the
    // lookup by identifier keeps the first stage.
    EXPECT_EQ(events->startStages, (std::vector<std::string>{"a", "a"}));
    EXPECT_EQ(events->events.at("a").eventOptions[0].stageIDs[0], "left");
}

TEST_F(EventControllerTest, BranchStagesAreReplacedByADrawnCandidate) {
    EventStage branch = Stage("fork", EventStageType::Branch);
    // The candidates of a branch sit in its single option. The label stays empty because the
    // branch is replaced before anything is shown.
    branch.eventOptions = {EventOption{"", {"x", "y"}}};
    EventStage x = Stage("x", EventStageType::Exit), y = Stage("y", EventStageType::Exit);
    y.weight = 0;  // never beats a positive draw
    Build({Text("start", {{"fork"}}, true), branch, x, y});
    for (int i = 0; i < 20; ++i) {
        events->SetupStage("fork");
        EXPECT_EQ(events->currentID, "x");
    }
    events->SetupStage("nowhere");  // unknown: the screen keeps what it shows
    EXPECT_EQ(events->currentID, "x");
    // No stage here is called "only", so a lone candidate comes back without having to exist in
    // the story.
    EXPECT_EQ(events->RandomiseSelection({"only"}), "only");
}

}  // namespace
}  // namespace drift
