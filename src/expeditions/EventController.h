#pragma once
// Expeditions: an alert shown every 45 to 150 seconds of play (once the tutorial is over) opens a
// branching story on a randomly drawn start stage. Stages show a title and a typed body, then options,
// a challenge (up to five ships from the stock roll their combat effect as dice against a target, with
// the exact chance of victory shown), a win with rewards, a loss with the ships destroyed and their
// salvage, or a plain exit. Close pays the win's rewards or the loss's salvage and reports
// CompleteEvent. One per scene; nothing of it is saved.
//
// Every operation is a silent no-op where it does not apply: a second start while an expedition runs,
// choices of a stage no longer shown, a deploy without ships, a close after the expedition closed.
#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "expeditions/DiceOdds.h"
#include "expeditions/EventReward.h"
#include "expeditions/EventStage.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Random.h"
#include "platform/engine/Scene.h"

namespace drift {

class Button;
class CanvasGroup;
class EventBodyWriter;
class EventRewardSlot;
class EventShipSelection;
class IScreen;
class Image;
class Text;

// One row of the loss list.
struct EventShipsLostSlot {
    GameObject* mainObject = nullptr;
    Image* shipImage = nullptr;
    Text* countText = nullptr;
};

struct OptionButton {
    Button* button = nullptr;
    Text* buttonText = nullptr;
};

class EventController : public Component {
public:
    static constexpr int kSlots = 5;
    static constexpr int kShipsForDemandingStarts = 4;
    static constexpr const char* kSelectShips = "SELECT SHIPS TO DEPLOY";
    static constexpr const char* kCalculating = "CALCULATING PROBABILITY...";

    static EventController* Instance();

    // Scene data: the story, indexed at creation (the first stage of an identifier wins).
    std::vector<EventStage> eventStages;
    std::unordered_map<std::string, EventStage> events;
    std::vector<std::string> startStages;

    // Screen parts; any may be missing.
    GameObject* alertButton = nullptr;
    float countdownToNext = 300;
    IScreen* alertScreen = nullptr;
    IScreen* shipSelectionScreen = nullptr;
    Text* titleText = nullptr;
    Text* bodyText = nullptr;
    EventBodyWriter* bodyWriter = nullptr;
    GameObject* layoutRoot = nullptr;
    GameObject* buttonSelection = nullptr;
    GameObject* shipSection = nullptr;
    GameObject* rewardSection = nullptr;
    GameObject* lossesSection = nullptr;
    GameObject* closeSection = nullptr;
    std::vector<OptionButton> buttonOptions;
    std::vector<Image*> shipSelections;
    Text* successChance = nullptr;
    GameObject* deployButton = nullptr;
    GameObject* retreatButton = nullptr;
    Prefab shipChoiceTemplate;
    GameObject* shipSelectionParent = nullptr;
    std::vector<EventShipSelection*> eventShipSelections;
    Prefab rewardTemplate;
    GameObject* rewardDisplayParent = nullptr;
    std::vector<EventRewardSlot*> activeRewards;
    std::vector<EventShipsLostSlot> shipsLost;
    Text* salvagedText = nullptr;

    // The running expedition.
    std::string entry;
    std::string currentID;
    const EventStage* currentStage = nullptr;
    std::array<int32_t, kSlots> shipSelection{-1, -1, -1, -1, -1};
    int32_t targetSlot = 0;
    int32_t target = 8;
    float progress = 0;
    std::vector<EventReward> eventRewards;
    double salvage = 0;
    std::vector<CanvasGroup*> graphics;

    // What the last steps came to, for the console and the tests.
    int32_t shownPercent = -1;  // -1 until a ship choice is made on this challenge
    std::vector<std::pair<int32_t, int32_t>> lastLosses;
    std::vector<std::pair<RewardType, double>> lastAwarded;  // as reported: gold as its amount
    double lastSalvagePaid = 0;
    std::string lastOutcome;  // the end state of the last closed expedition
    bool Running() const { return running_; }
    bool AlertShown() const;

    // Timer and start.
    void StartRandomEvent();
    std::string GetEntryStage();
    bool CheckReadyToDeploy() const;

    // Stages.
    void SetupStage(std::string stageID);
    std::string RandomiseSelection(const std::vector<std::string>& ids);
    void SelectOption(int option);
    void Close();

    // Challenge.
    void SelectShip(int slot);
    void SelectShipForSlot(int ship);
    void RebuildShipSelection();
    void Deploy();
    void Retreat();
    int GetShipsDeployed() const;
    void SetupButtonsForDeployment();
    int32_t GetMaxDeployable() const;
    bool AttemptChallenge();
    std::vector<int32_t> DeployedDice() const;

    // Probability.
    void CalculateCurrentProbability();
    void Calculate(const std::vector<int32_t>& dice);
    static float GetProbability(const std::vector<int32_t>& dice, int32_t target) {
        return DiceOdds::GetProbability(dice, target);
    }
    static std::string VictoryText(int32_t percent) { return "PROBABILITY OF VICTORY: " + std::to_string(percent) + "%"; }

    // Outcome.
    void BuildRewards(const std::vector<EventReward>& rewards);
    std::vector<std::pair<RewardType, int64_t>> Award();
    // A save while the end screen waits for its close pays what that screen offers (rewards or
    // salvage) and the coins it starts, so quitting there loses nothing; the close then pays nothing
    // more and still reports the expedition.
    void SettleBeforeSave();
    std::vector<std::pair<int32_t, int32_t>> GetLosses();
    void BuildLostShips(const std::vector<std::pair<int32_t, int32_t>>& losses);
    double CalculateSalvage(const std::vector<std::pair<int32_t, int32_t>>& losses) const;

    // Presentation.
    void EnableGraphics();
    void DisableGraphics();
    void GetGraphics();
    void RebuildLayout();

    // Reseeds the expeditions' own random numbers (alert times, entry draws, targets, rolls, losses).
    void Seed(uint64_t seed);

    std::string TypeName() const override { return "EventController"; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void IndexStages();
    void SetSections(bool options, bool ships, bool rewards, bool losses, bool close);
    void SetupOptions();
    void SetupChallenge();
    void SetupLoss();
    bool TutorialCompleted() const;
    double GoldForMinutes(double minutes) const;
    Routine WaitRebuild();
    void CloseScreen(IScreen* screen, RoutineHandle& retry);
    Routine CloseWhenReady(IScreen* screen);
    Random rng_;
    bool running_ = false;
    // What a save already paid of the end screen on show.
    std::vector<std::pair<RewardType, int64_t>> settledTotals_;
    bool salvageSettled_ = false;
    ScopedSubscription<> beforeSave_;
    RoutineHandle rebuild_;
    RoutineHandle closing_;
    RoutineHandle pickerClosing_;
};

}  // namespace drift
