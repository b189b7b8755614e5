/*
 * Runs the expeditions: a countdown raises an alert, StartRandomEvent draws a start stage, and
 * SetupStage moves from stage to stage as the player picks options, deploys ships or retreats,
 * until Close reports the outcome. The player's handlers first check running_ and currentStage,
 * the state they all share. Lost ships leave the stock as soon as a lose stage is set up, while
 * rewards and salvage are paid in Close, or earlier in SettleBeforeSave, which records what it
 * paid so that Close does not pay it again.
 */
#include "expeditions/EventController.h"

#include <cmath>
#include <sstream>

#include "core/CurrencyController.h"
#include "core/IScreen.h"
#include "core/SaveManager.h"
#include "core/Sounds.h"
#include "expeditions/EventBodyWriter.h"
#include "expeditions/EventRewardSlot.h"
#include "expeditions/EventShipSelection.h"
#include "core/FieldIncomeStatics.h"
#include "fleet/ShipManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/LayoutRebuilder.h"
#include "platform/widgets/Text.h"
#include "rewards/AnalyticsManager.h"
#include "rewards/AugmentManager.h"
#include "rewards/CoinBurster.h"
#include "rewards/LuckyBoxManager.h"
#include "rewards/VIPManager.h"
#include "tutorial/TutorialManager.h"

namespace drift {

EventController* EventController::Instance() { return Scene::Active()->Instance<EventController>(); }

void EventController::Awake() {
    scene().SetInstance<EventController>(this);
    // Expeditions draw from a generator of their own, set from a copy of the scene's: a seed still
    // replays them, and the field's draws stay what they were without expeditions.
    Random copy = random();
    Seed(uint64_t(copy.Range(0, 0x7fffffff)) * 0x9E3779B97F4A7C15ull);
    IndexStages();
    beforeSave_.Bind(scene().Statics<SaveManagerStatics>().OnBeforeSave, [this] { SettleBeforeSave(); });
}

// Pays what the stage on show still owes, so that the save about to be written includes it. The
// expedition itself goes on, and Close later reports these payments together with its own.
void EventController::SettleBeforeSave() {
    if (!running_ || !currentStage) return;
    bool paid = false;
    if (currentStage->stageType == EventStageType::Win && !eventRewards.empty()) {
        // Award empties eventRewards, so another save on the same stage finds nothing left to pay.
        // The totals are merged by type for Close's report.
        for (const auto& [type, total] : Award()) {
            bool found = false;
            for (auto& [t, sum] : settledTotals_)
                if (t == type) {
                    sum += total;
                    found = true;
                }
            if (!found) settledTotals_.emplace_back(type, total);
        }
        paid = true;
    }
    if (currentStage->stageType == EventStageType::Lose && salvage > 0 && !salvageSettled_) {
        if (CoinBurster* burster = CoinBurster::Instance()) burster->AddGoldWithEffect(salvage);
        // salvage keeps its amount because Close still reports it; this flag alone prevents a
        // second payment.
        salvageSettled_ = true;
        paid = true;
    }
    // The coins just started belong in this save too.
    if (paid)
        if (CoinBurster* burster = CoinBurster::Instance()) burster->PayInFlight();
}

void EventController::Seed(uint64_t seed) { rng_.Seed(seed); }

// Builds both lookups from eventStages, so it has to run again after that list changes. It must
// not run during an expedition: currentStage points into events, and clearing the map would leave
// it dangling.
void EventController::IndexStages() {
    events.clear();
    startStages.clear();
    for (const EventStage& stage : eventStages) {
        events.emplace(stage.stageID, stage);  // the first of an identifier stays
        if (stage.stageType == EventStageType::Default && stage.isStartStage) startStages.push_back(stage.stageID);
    }
}

void EventController::Start() {
    if (alertButton) alertButton->SetActive(false);
    countdownToNext = rng_.Range(45.0f, 120.0f);
}

bool EventController::TutorialCompleted() const {
    const TutorialManager* tutorial = TutorialManager::Instance();
    return tutorial && tutorial->TutorialCompleted();
}

bool EventController::AlertShown() const { return alertButton && alertButton->activeSelf(); }

void EventController::Update() {
    if ((alertScreen && alertScreen->IsOpen()) || running_) return;
    // The countdown stands still while the alert is already showing, so an ignored alert does not
    // pile up further ones.
    if (!TutorialCompleted() || !alertButton || alertButton->activeSelf()) return;
    countdownToNext -= time().deltaTime;
    if (countdownToNext > 0) return;
    // The next wait is drawn now, but it runs down only after the button is hidden again and no
    // expedition is running.
    countdownToNext = rng_.Range(45.0f, 150.0f);
    alertButton->SetActive(true);
    Sounds::Play(scene(), "Radar", 1);
}

// ---- Start ----

bool EventController::CheckReadyToDeploy() const {
    const ShipManager* ships = ShipManager::Instance();
    return ships && ships->GetTotalShipCount() >= kShipsForDemandingStarts;
}

// Draws a start stage by weight: each eligible one gets a random value times its weight, and the
// highest product wins. The result is empty when all of them need ships and the stock is too
// small.
std::string EventController::GetEntryStage() {
    const bool ready = CheckReadyToDeploy();
    float best = 0;
    std::string choice;
    for (const std::string& id : startStages) {
        const EventStage& stage = events.at(id);
        if (stage.requireShips && !ready) continue;
        const float v = rng_.Value() * stage.weight;
        // Draws of 0.4 at weight 2 and 0.7 at weight 1 give 0.8 and 0.7, so the first wins. The >=
        // lets a product of 0 be chosen while nothing has beaten it.
        if (v >= best) {
            choice = id;
            best = v;
        }
    }
    return choice;
}

void EventController::StartRandomEvent() {
    if (startStages.empty() || running_) return;
    if (alertButton) alertButton->SetActive(false);
    const std::string chosen = GetEntryStage();
    // No eligible start (every one needs ships the stock lacks): the window stays shut rather than
    // showing a finished expedition's last screen again.
    if (!events.count(chosen)) return;
    entry = chosen;
    running_ = true;
    // A close still being retried from the previous expedition would shut the screen that is
    // opened below.
    if (closing_) StopRoutine(closing_);
    closing_ = {};
    if (alertScreen) alertScreen->Open();
    SetupStage(entry);
}

// ---- Stages ----

std::string EventController::RandomiseSelection(const std::vector<std::string>& ids) {
    // The empty identifier travels on to SetupStage, which ignores identifiers it cannot find.
    if (ids.empty()) return "";
    // A single candidate is returned without a draw, so its weight does not matter and the
    // generator does not advance.
    if (ids.size() == 1) return ids.front();
    float best = 0;
    // Stays the answer when no candidate's product exceeds 0, for example when none of the
    // identifiers is known.
    std::string choice = ids.front();
    for (const std::string& id : ids) {
        auto it = events.find(id);
        if (it == events.end()) continue;
        const float v = rng_.Value() * it->second.weight;
        if (v > best) {
            choice = id;
            best = v;
        }
    }
    return choice;
}

void EventController::SetSections(bool options, bool ships, bool rewards, bool losses, bool close) {
    if (buttonSelection) buttonSelection->SetActive(options);
    if (shipSection) shipSection->SetActive(ships);
    if (rewardSection) rewardSection->SetActive(rewards);
    if (lossesSection) lossesSection->SetActive(losses);
    if (closeSection) closeSection->SetActive(close);
}

// Shows the stage with this identifier after resolving branches. An unknown identifier returns
// before anything on screen or in currentStage changes. The argument is a copy, since the loop
// reassigns it.
void EventController::SetupStage(std::string stageID) {
    // Branch stages are not shown: each is replaced by a weighted pick from its first option until
    // another type or an unknown identifier turns up.
    for (auto it = events.find(stageID); it != events.end() && it->second.stageType == EventStageType::Branch;
         it = events.find(stageID)) {
        log().Info("Selecting from branch");
        const std::vector<EventOption>& options = it->second.eventOptions;
        stageID = options.empty() ? std::string() : RandomiseSelection(options.front().stageIDs);
    }
    auto it = events.find(stageID);
    if (it == events.end()) return;

    // Has to run while graphics still lists the last stage's sections. GetGraphics replaces the
    // list below, and a faded section missing from the new list would stay invisible when next
    // used.
    EnableGraphics();
    currentID = stageID;
    currentStage = &it->second;
    if (titleText) titleText->text = currentStage->titleText;
    // The negative delay counts as none. The callback reveals the sections that are hidden at the
    // end of this method, and starting a new text drops the callback of the one before.
    if (bodyWriter) bodyWriter->Type(currentStage->bodyText, -0.5f, [this] { EnableGraphics(); });
    else if (bodyText) bodyText->text = currentStage->bodyText;

    switch (currentStage->stageType) {
        case EventStageType::Default:
            SetSections(true, false, false, false, false);
            SetupOptions();
            break;
        case EventStageType::Challenge:
            SetSections(false, true, false, false, false);
            SetupChallenge();
            break;
        case EventStageType::Win:
            SetSections(false, false, true, false, true);
            // Makes the offers and their tiles; nothing is paid until Close or a save.
            BuildRewards(currentStage->eventRewards);
            break;
        case EventStageType::Lose:
            SetSections(false, false, false, true, true);
            SetupLoss();
            break;
        case EventStageType::Exit:
        case EventStageType::Branch:
            SetSections(false, false, false, false, true);
            break;
    }

    RebuildLayout();
    // Stops the rebuilds still waiting from the previous stage, so that one routine at a time
    // works on the layout.
    if (rebuild_) StopRoutine(rebuild_);
    rebuild_ = StartRoutine(WaitRebuild());
    // Comes after SetSections, because it collects just the sections that are active now.
    GetGraphics();
    // Typing already over (no writer, or an empty body): the content shows at once.
    if (bodyWriter && bodyWriter->Typing()) DisableGraphics();
}

// Buttons beyond the stage's options are hidden, and options beyond the number of buttons are not
// shown.
void EventController::SetupOptions() {
    const size_t count = currentStage->eventOptions.size();
    for (size_t i = 0; i < buttonOptions.size(); ++i) {
        const OptionButton& b = buttonOptions[i];
        if (!b.button) continue;
        b.button->gameObject().SetActive(i < count);
        if (i < count && b.buttonText) b.buttonText->text = currentStage->eventOptions[i].optionName;
    }
}

void EventController::SetupChallenge() {
    const int32_t m = GetMaxDeployable();
    const float r = rng_.Range(0.25f, 0.5f);
    // The target is a quarter to a half of the highest total the stock could roll, plus about a
    // third for each rating step above 1, rounded up. With m = 40, r = 0.3 and rating 4, 12 +
    // 0.999 gives 13.
    const float v = r * float(m) + float(currentStage->challengeRating - 1) * 0.333f;
    target = int32_t(std::ceil(v));
    // -1 marks an empty slot; in shownPercent it means that no odds have been worked out yet.
    shipSelection.fill(-1);
    shownPercent = -1;
    progress = 0;
    if (successChance) successChance->text = kSelectShips;
    RebuildShipSelection();
    SetupButtonsForDeployment();
}

// GetLosses takes the ships out of the stock here, so a second call for the same stage would
// destroy more. The salvage is just computed and shown; payment follows in Close or
// SettleBeforeSave.
void EventController::SetupLoss() {
    lastLosses = GetLosses();
    BuildLostShips(lastLosses);
    salvage = CalculateSalvage(lastLosses);
    if (salvagedText) salvagedText->text = CurrencyController::FormatToString(salvage);
}

// Presses that arrive outside a Default stage, or for an option the stage lacks, are ignored. An
// option may lead to several stages, one of which is drawn by weight.
void EventController::SelectOption(int option) {
    if (!running_ || !currentStage || currentStage->stageType != EventStageType::Default) return;
    if (option < 0 || size_t(option) >= currentStage->eventOptions.size()) return;
    SetupStage(RandomiseSelection(currentStage->eventOptions[size_t(option)].stageIDs));
}

// Gold rewards are counted in minutes of income: with TotalGPS() at 5, 10 minutes come to 5 * 600
// = 3000.
double EventController::GoldForMinutes(double minutes) const {
    // GameManager::GetGoldEarned, as the field binds it for the features it does not know.
    return scene().Statics<FieldIncomeStatics>().TotalGPS() * (minutes * 60);
}

void EventController::Close() {
    if (!running_ || !currentStage) return;
    // Cleared before any payment, so a nested Close or SettleBeforeSave returns at its first check
    // instead of paying again.
    running_ = false;
    std::vector<AnalyticsParameter> parameters{{"EventStart", entry},
                                               {"EventEndState", std::string(EventStageTypeName(currentStage->stageType))}};
    lastOutcome = std::string(EventStageTypeName(currentStage->stageType));
    lastAwarded.clear();
    lastSalvagePaid = 0;
    if (currentStage->stageType == EventStageType::Win) {
        // Starts from what earlier saves already paid and adds what Award pays now. With 10 gems
        // settled before and nothing left to award, the report still says 10.
        std::vector<std::pair<RewardType, int64_t>> totals = std::move(settledTotals_);
        for (const auto& [type, total] : Award()) {
            bool found = false;
            for (auto& [t, sum] : totals)
                if (t == type) {
                    sum += total;
                    found = true;
                }
            if (!found) totals.emplace_back(type, total);
        }
        for (const auto& [type, total] : totals) {
            // Gold totals are in minutes and have to be converted for the report; the other types
            // are plain counts.
            const double value = type == RewardType::Gold ? GoldForMinutes(double(total)) : double(total);
            parameters.push_back({std::string(RewardTypeName(type)) + "Rewarded", value});
            lastAwarded.emplace_back(type, value);
        }
    }
    if (currentStage->stageType == EventStageType::Lose && salvage > 0) {
        if (!salvageSettled_)
            if (CoinBurster* burster = CoinBurster::Instance()) burster->AddGoldWithEffect(salvage);
        // Set in both cases, whether the salvage was paid just now or before an earlier save.
        lastSalvagePaid = salvage;
    }
    settledTotals_.clear();
    salvageSettled_ = false;
    if (AnalyticsManager* analytics = AnalyticsManager::Instance())
        analytics->TriggerEvent(AnalyticsEvent::CompleteEvent, std::move(parameters));
    // Reset after the payments and the report, which still read the stage type, the offers and the
    // salvage.
    currentStage = nullptr;
    currentID.clear();
    eventRewards.clear();
    salvage = 0;
    CloseScreen(shipSelectionScreen, pickerClosing_);
    CloseScreen(alertScreen, closing_);
}

void EventController::CloseScreen(IScreen* screen, RoutineHandle& retry) {
    // Cancels an older retry first, so a handle drives at most one closing routine.
    if (retry) StopRoutine(retry);
    retry = {};
    if (!screen || !screen->IsOpen()) return;
    screen->Close();
    // A screen still animating refuses the close: try again each frame until it takes.
    if (screen->IsOpen()) retry = StartRoutine(CloseWhenReady(screen));
}

// Waits a frame before each new attempt, as the caller has just tried. The screen has to outlive
// the routine, which keeps the bare pointer.
Routine EventController::CloseWhenReady(IScreen* screen) {
    while (screen->IsOpen()) {
        co_await NextFrame{};
        screen->Close();
    }
}

// ---- Challenge ----

int32_t EventController::GetMaxDeployable() const {
    const ShipManager* ships = ShipManager::Instance();
    if (!ships) return 0;
    // A working copy of the stock, counted down below so that no ship is picked more often than it
    // is owned.
    std::vector<int32_t> remaining;
    for (int i = 0; i < ships->TotalShips(); ++i) remaining.push_back(ships->GetCurrentShipCount(i));
    int32_t sum = 0;
    // Takes the strongest ship left for each slot. With two ships of effect 6, one of effect 4 and
    // at least three slots, the picks are 6, 6 and 4, a sum of 16; an empty stock ends the loop
    // early.
    for (int pick = 0; pick < kSlots; ++pick) {
        int best = -1;
        int32_t bestEffect = 0;
        for (int i = 0; i < ships->TotalShips(); ++i) {
            if (remaining[size_t(i)] <= 0) continue;
            const int32_t effect = ships->GetCombatEffect(i);
            if (best < 0 || effect > bestEffect) {
                best = i;
                bestEffect = effect;
            }
        }
        if (best < 0) break;
        sum += bestEffect;
        --remaining[size_t(best)];
    }
    return sum;
}

void EventController::SelectShip(int slot) {
    if (!running_ || !currentStage || currentStage->stageType != EventStageType::Challenge) return;
    if (slot < 0 || slot >= kSlots) return;
    targetSlot = slot;
    const ShipManager* ships = ShipManager::Instance();
    const int types = ships ? ships->TotalShips() : 0;
    // Tiles are made once and reused, so later calls add just those missing for the number of ship
    // types.
    while (shipChoiceTemplate && shipSelectionParent && int(eventShipSelections.size()) < types) {
        GameObject* tile = scene().Instantiate(shipChoiceTemplate, shipSelectionParent);
        tile->SetName("Ship" + std::to_string(eventShipSelections.size()));
        EventShipSelection* choice = tile->GetComponent<EventShipSelection>();
        // Without this exit the loop would not end, since the list does not grow when the template
        // lacks the component.
        if (!choice) break;
        eventShipSelections.push_back(choice);
    }
    // Repeated at each opening, because the slots handed to the tiles change between openings.
    for (size_t i = 0; i < eventShipSelections.size(); ++i)
        eventShipSelections[i]->Setup(int32_t(i), [this](int32_t ship) { SelectShipForSlot(ship); }, shipSelection);
    // Ends the typing, whose callback also brings back the hidden sections.
    if (bodyWriter) bodyWriter->Stop();
    // A close still pending from the last pick would shut the picker as it opens.
    if (pickerClosing_) StopRoutine(pickerClosing_);
    pickerClosing_ = {};
    if (shipSelectionScreen) shipSelectionScreen->Open();
}

void EventController::SelectShipForSlot(int ship) {
    if (!running_ || !currentStage || currentStage->stageType != EventStageType::Challenge) return;
    if (targetSlot < 0 || targetSlot >= kSlots) return;
    const ShipManager* ships = ShipManager::Instance();
    if (!ships || !ships->IsValid(ship) || ships->Level(ship) < 0) return;
    // The copy in the slot being refilled is free again; any other copy must be left in the stock.
    std::array<int32_t, kSlots> others = shipSelection;
    others[size_t(targetSlot)] = -1;
    if (EventShipSelection::Available(ship, others) <= 0) return;
    shipSelection[size_t(targetSlot)] = ship;
    RebuildShipSelection();
    SetupButtonsForDeployment();
    CalculateCurrentProbability();
    CloseScreen(shipSelectionScreen, pickerClosing_);
}

void EventController::RebuildShipSelection() {
    const ShipManager* ships = ShipManager::Instance();
    for (size_t i = 0; i < shipSelections.size(); ++i) {
        Image* image = shipSelections[i];
        if (!image) continue;
        image->gameObject().SetActive(true);
        const int32_t ship = i < shipSelection.size() ? shipSelection[i] : -1;
        const bool filled = ship >= 0 && ships && ships->IsValid(ship);
        // An empty slot borrows the sprite of ship 0, which the next line colours black at half
        // opacity as a placeholder.
        if (ships && ships->TotalShips() > 0) image->sprite = ships->GetUISprite(filled ? ship : 0);
        image->color = filled ? Color::White() : Color{0, 0, 0, 0.5f};
    }
}

int EventController::GetShipsDeployed() const {
    int n = 0;
    for (int32_t s : shipSelection)
        if (s >= 0) ++n;
    return n;
}

// One of the two buttons shows at a time: retreat with no ship in the slots, deploy from the first
// ship on.
void EventController::SetupButtonsForDeployment() {
    const bool none = GetShipsDeployed() == 0;
    if (retreatButton) retreatButton->SetActive(none);
    if (deployButton) deployButton->SetActive(!none);
}

// The shown odds and the real roll both take their dice from here, so they skip empty slots and
// unknown ships alike.
std::vector<int32_t> EventController::DeployedDice() const {
    std::vector<int32_t> dice;
    const ShipManager* ships = ShipManager::Instance();
    if (!ships) return dice;
    for (int32_t s : shipSelection)
        if (s >= 0 && ships->IsValid(s)) dice.push_back(ships->GetCombatEffect(s));
    return dice;
}

bool EventController::AttemptChallenge() {
    int32_t sum = 0;
    // The upper bound is exclusive for integers, as the index draw in GetLosses also needs, so a
    // die of 6 rolls 1 to 6.
    for (int32_t die : DeployedDice()) sum += rng_.Range(1, die + 1);
    return sum >= target;
}

void EventController::Deploy() {
    if (!running_ || !currentStage || currentStage->stageType != EventStageType::Challenge) return;
    if (GetShipsDeployed() == 0) return;
    // Refers to the entry in events, so it stays valid when SetupStage points currentStage
    // elsewhere.
    const EventStage& challenge = *currentStage;
    SetupStage(AttemptChallenge() ? challenge.winStage : challenge.loseStage);
}

void EventController::Retreat() {
    if (!running_ || !currentStage || currentStage->stageType != EventStageType::Challenge) return;
    SetupStage(currentStage->exitStage);
}

// ---- Probability ----

void EventController::CalculateCurrentProbability() { Calculate(DeployedDice()); }

void EventController::Calculate(const std::vector<int32_t>& dice) {
    std::ostringstream line;
    line << "Dice = ";
    for (size_t i = 0; i < dice.size(); ++i) line << (i ? "," : "") << dice[i];
    line << " Target = " << target;
    log().Info(line.str());
    // The count is exact and takes microseconds even for the largest fleet, so it ends in this frame.
    progress = 0;
    if (successChance) successChance->text = kCalculating;
    // The target was fixed when the challenge was set up, so a new pick changes the odds through
    // the dice alone.
    shownPercent = DiceOdds::ShownPercent(dice, target);
    progress = 1;
    if (successChance) successChance->text = VictoryText(shownPercent);
}

// ---- Outcome ----

std::vector<std::pair<int32_t, int32_t>> EventController::GetLosses() {
    std::vector<std::pair<int32_t, int32_t>> losses;
    // Holds slot numbers rather than ship types, so two copies of one type can be lost separately.
    std::vector<int> candidates;
    for (int i = 0; i < kSlots; ++i)
        if (shipSelection[size_t(i)] >= 0) candidates.push_back(i);
    if (candidates.empty()) return losses;
    const float r = rng_.Range(0.25f, 0.5f);
    // A quarter to a half of the deployed ships, rounded up and therefore at least one: 5 ships
    // with r = 0.3 give ceil(1.5) = 2.
    const int k = int(std::ceil(r * float(candidates.size())));
    ShipManager* ships = ShipManager::Instance();
    // A drawn slot whose ship is no longer in stock still uses up one of the k draws, so fewer
    // than k ships may be lost.
    for (int n = 0; n < k && !candidates.empty(); ++n) {
        const size_t pick = size_t(rng_.Range(0, int(candidates.size())));
        const int32_t ship = shipSelection[size_t(candidates[pick])];
        // Removed whether or not the ship can be destroyed, so a slot is drawn once at most.
        candidates.erase(candidates.begin() + std::ptrdiff_t(pick));
        // A copy that has left the stock since it was deployed (placed in an outpost) is not there to
        // lose: destroying it would take the stock below zero.
        if (!ships || !ships->IsValid(ship) || ships->GetCurrentShipCount(ship) <= 0) continue;
        ships->DestroyShip(ship);
        bool counted = false;
        for (auto& [type, lost] : losses)
            if (type == ship) {
                ++lost;
                counted = true;
            }
        if (!counted) losses.emplace_back(ship, 1);
    }
    return losses;
}

void EventController::BuildLostShips(const std::vector<std::pair<int32_t, int32_t>>& losses) {
    const ShipManager* ships = ShipManager::Instance();
    // Rows without a loss are hidden; ship types beyond the number of rows are not listed, though
    // their salvage still counts.
    for (size_t i = 0; i < shipsLost.size(); ++i) {
        const EventShipsLostSlot& row = shipsLost[i];
        const bool used = i < losses.size();
        if (row.mainObject) row.mainObject->SetActive(used);
        if (!used) continue;
        if (row.shipImage && ships && ships->IsValid(losses[i].first)) row.shipImage->sprite = ships->GetUISprite(losses[i].first);
        if (row.countText) row.countText->text = std::to_string(losses[i].second);
    }
}

double EventController::CalculateSalvage(const std::vector<std::pair<int32_t, int32_t>>& losses) const {
    const ShipManager* ships = ShipManager::Instance();
    if (!ships) return 0;
    double total = 0;
    for (const auto& [type, lost] : losses)
        if (ships->IsValid(type)) total += ships->GetSalvage(type, lost);
    return total;
}

void EventController::BuildRewards(const std::vector<EventReward>& rewards) {
    // Tiles are cleared here and not in Close, so those of one win stage last until the next is
    // built.
    for (EventRewardSlot* tile : activeRewards) scene().Destroy(&tile->gameObject());
    activeRewards.clear();
    eventRewards.clear();
    for (const EventReward& reward : rewards) {
        // Each offer is made once and stored, so the tile shows and Award pays the same values.
        eventRewards.push_back(EventReward::Offer(reward, rng_));
        const EventReward& offer = eventRewards.back();
        // The offer is already stored at this point, so it is paid even when no tile can be shown
        // for it.
        if (!rewardTemplate || !rewardDisplayParent) continue;
        GameObject* tile = scene().Instantiate(rewardTemplate, rewardDisplayParent);
        tile->SetName("Reward" + std::to_string(activeRewards.size()));
        EventRewardSlot* slot = tile->GetComponent<EventRewardSlot>();
        if (!slot) continue;
        slot->Setup(offer.rewardType, offer.count, offer.tier, offer.augmentEffect);
        activeRewards.push_back(slot);
    }
}

// Pays the stored offers and returns one sum per reward type. Gold is summed in minutes, as
// offered, though it is paid out as converted gold.
std::vector<std::pair<RewardType, int64_t>> EventController::Award() {
    std::vector<std::pair<RewardType, int64_t>> totals;
    for (const EventReward& offer : eventRewards) {
        bool found = false;
        for (auto& [type, total] : totals)
            if (type == offer.rewardType) {
                total += offer.count;
                found = true;
            }
        if (!found) totals.emplace_back(offer.rewardType, offer.count);
        switch (offer.rewardType) {
            case RewardType::Gems:
                if (CoinBurster* burster = CoinBurster::Instance()) burster->AddGemsWithEffect(offer.count);
                break;
            case RewardType::Augments:
                if (AugmentManager* augments = AugmentManager::Instance())
                    for (int32_t i = 0; i < offer.count; ++i) augments->AddAugment(offer.augmentEffect, offer.tier);
                break;
            case RewardType::LuckyBoxes:
                if (LuckyBoxManager* boxes = LuckyBoxManager::Instance()) {
                    // Several boxes go as one list with a tier for each, so three of tier 2 become
                    // "2,2,2"; a single box opens directly.
                    if (offer.count > 1) {
                        std::string tiers;
                        for (int32_t i = 0; i < offer.count; ++i) tiers += (i ? "," : "") + std::to_string(int32_t(offer.tier));
                        boxes->Setup(tiers);
                    } else {
                        boxes->OpenMenu(offer.tier);
                    }
                }
                break;
            case RewardType::Gold:
                if (CoinBurster* burster = CoinBurster::Instance()) burster->AddGoldWithEffect(GoldForMinutes(offer.count));
                break;
            case RewardType::VIPPoints:
                if (VIPManager* vip = VIPManager::Instance()) vip->AddVIPPoints(offer.count);
                break;
        }
    }
    eventRewards.clear();  // paid: a second call pays nothing
    return totals;
}

// ---- Presentation ----

void EventController::GetGraphics() {
    graphics.clear();
    for (GameObject* section : {buttonSelection, shipSection, rewardSection, lossesSection, closeSection}) {
        if (!section || !section->activeSelf()) continue;
        CanvasGroup* group = section->GetComponent<CanvasGroup>();
        // Added on demand, so a section can be set up without a CanvasGroup; later calls find the
        // one added here.
        if (!group) group = section->AddComponent<CanvasGroup>();
        graphics.push_back(group);
    }
}

// Called both when typing ends and before a stage change, so it must be harmless to repeat; with
// an empty list it does nothing.
void EventController::EnableGraphics() {
    for (CanvasGroup* g : graphics) {
        g->alpha = 1;
        g->interactable = true;
        g->blocksRaycasts = true;
    }
}

// Hidden content takes no taps either: a second tap on the last stage's buttons lands on nothing.
void EventController::DisableGraphics() {
    for (CanvasGroup* g : graphics) {
        g->alpha = 0;
        g->interactable = false;
        g->blocksRaycasts = false;
    }
}

void EventController::RebuildLayout() {
    if (layoutRoot) LayoutRebuilder::ForceRebuild(layoutRoot);
}

Routine EventController::WaitRebuild() {
    // Waits before each rebuild, since SetupStage has already done one in the current frame.
    for (int i = 0; i < 2; ++i) {
        co_await NextFrame{};
        RebuildLayout();
    }
}

}  // namespace drift
