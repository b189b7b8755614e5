/*
 * Connects the console to the scene's EventController. Methods whose parameters each fit one
 * console word are bound directly; those that take a list, or need a check first, go through
 * lambdas that parse the text and find the controller when the operation runs. A parser throws
 * ConsoleError on a bad entry, so the controller's method is not entered with half a list.
 * Snapshot and its helper Stage only read the controller, and answer null for what is not there.
 */
#include "console/ExpeditionBindings.h"

#include <string>
#include <vector>

#include "console/ConsoleError.h"
#include "console/OperationRegistry.h"
#include "console/SnapshotRegistry.h"
#include "expeditions/EventBodyWriter.h"
#include "expeditions/EventController.h"
#include "platform/widgets/Text.h"

namespace drift {

namespace {

using nlohmann::json;
using E = EventController;

// The limit message below spells out 5, so it has to change with this constant.
constexpr size_t kMostDice = 5;
constexpr int32_t kMostFaces = 1000;

// "3,3,2": up to five dice of 1 to 1000 faces.
std::vector<int32_t> ParseDice(const std::string& text) {
    std::vector<int32_t> dice;
    size_t start = 0;
    // Empty text gives no dice. After a trailing comma start equals text.size(), which still
    // passes: "3," reads 3, then an empty word, and is refused for that word.
    while (start <= text.size() && !text.empty()) {
        const size_t comma = text.find(',', start);
        const std::string word = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        size_t used = 0;
        int value = 0;
        try {
            // stoi stops at the first character it cannot use and puts the count in used: "3x"
            // gives 1 against a size of 2 and is refused. It skips leading blanks and takes a
            // sign, so "+3" is the die 3.
            value = std::stoi(word, &used);
        } catch (const std::exception&) {
            // No digits and a number too large for an int both land here and get the same refusal
            // as a bad value.
            used = 0;
        }
        if (used == 0 || used != word.size() || value < 1 || value > kMostFaces)
            throw ConsoleError("dice \"" + text + "\": \"" + word + "\" is not a die of 1 to " + std::to_string(kMostFaces) + " faces");
        dice.push_back(value);
        // Checked after each die, so the sixth one throws before the rest of the text is read.
        if (dice.size() > kMostDice) throw ConsoleError("dice \"" + text + "\": at most 5 dice (one per deploy slot)");
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return dice;
}

// "3:1,0:2": ship index and number lost, as GetLosses answers them.
std::vector<std::pair<int32_t, int32_t>> ParseLosses(const std::string& text) {
    std::vector<std::pair<int32_t, int32_t>> losses;
    size_t start = 0;
    while (!text.empty()) {
        const size_t comma = text.find(',', start);
        const std::string word = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        const size_t colon = word.find(':');
        // The -1 starts matter for ":" alone: both halves are empty, so both used counts match,
        // and only the negative values get it refused.
        int ship = -1, lost = -1;
        size_t usedShip = 0, usedLost = 0;
        try {
            if (colon != std::string::npos) {
                ship = std::stoi(word.substr(0, colon), &usedShip);
                lost = std::stoi(word.substr(colon + 1), &usedLost);
            }
        } catch (const std::exception&) {
            // Makes a failed second number count as a bad word too, although the first may have
            // set usedShip already.
            usedShip = 0;
        }
        // Both halves must be used up to the last character. In "3:1" the colon is at 1, so
        // usedShip must be 1 and usedLost 3 - 1 - 1 = 1; "3:1x" needs 2 there but gets 1.
        if (colon == std::string::npos || usedShip != colon || usedLost != word.size() - colon - 1 || ship < 0 || lost < 0)
            throw ConsoleError("losses \"" + text + "\": \"" + word + "\" is not SHIP:COUNT with two whole numbers from 0 up");
        losses.emplace_back(ship, lost);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return losses;
}

// Splits at commas without trimming or checking: "a,,b" gives "a", "" and "b", and empty text
// gives one empty id, not an empty list.
std::vector<std::string> ParseIds(const std::string& text) {
    std::vector<std::string> ids;
    size_t start = 0;
    for (;;) {
        const size_t comma = text.find(',', start);
        ids.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return ids;
}

// Common fields come first, then those of a single stage type, so a reader has to look at "type"
// before expecting "options", "rating" or "offers". Other types give the three common fields
// alone.
json Stage(const E& events) {
    const EventStage* stage = events.currentStage;
    if (!stage) return nullptr;
    json out{{"id", stage->stageID}, {"type", std::string(EventStageTypeName(stage->stageType))}, {"title", stage->titleText}};
    if (stage->stageType == EventStageType::Default) {
        json options = json::array();
        for (const EventOption& o : stage->eventOptions) {
            json candidates = json::array();
            for (const std::string& id : o.stageIDs) {
                // Looked up with find because events is const here. A candidate id with no stage
                // behind it stays in the list with weight 0, so the choice still shows what it
                // names.
                auto it = events.events.find(id);
                candidates.push_back({{"id", id}, {"weight", it == events.events.end() ? 0.0f : it->second.weight}});
            }
            options.push_back({{"label", o.optionName}, {"stages", candidates}});
        }
        out["options"] = options;
    }
    if (stage->stageType == EventStageType::Challenge) {
        out["rating"] = stage->challengeRating;
        out["win"] = stage->winStage;
        out["lose"] = stage->loseStage;
        out["exit"] = stage->exitStage;
    }
    if (stage->stageType == EventStageType::Win) {
        json offers = json::array();
        // The offers are read from the controller, not from the stage, so they are the ones
        // already drawn; reading them draws nothing.
        for (const EventReward& r : events.eventRewards)
            offers.push_back({{"type", std::string(RewardTypeName(r.rewardType))}, {"count", r.count}, {"tier", int32_t(r.tier)},
                              {"effect", int32_t(r.augmentEffect)}});
        out["offers"] = offers;
    }
    return out;
}

// Runs each time the section is asked for and needs an active scene. A scene without an
// EventController gives null for the whole section.
json Snapshot() {
    const E* events = Scene::Active()->Instance<E>();
    if (!events) return nullptr;
    json losses = json::array();
    for (const auto& [type, count] : events->lastLosses) losses.push_back({{"ship", type}, {"lost", count}});
    json awarded = json::object();
    for (const auto& [type, amount] : events->lastAwarded) awarded[std::string(RewardTypeName(type))] = amount;
    // Stays null outside a challenge stage, so the "challenge" key is present whenever the
    // controller is.
    json challenge = nullptr;
    if (events->currentStage && events->currentStage->stageType == EventStageType::Challenge)
        challenge = {{"slots", events->shipSelection},
                     {"dice", events->DeployedDice()},
                     {"target", events->target},
                     {"maxDeployable", events->GetMaxDeployable()},
                     {"percent", events->shownPercent},
                     {"text", events->successChance ? events->successChance->text : std::string()}};
    return {{"alert", events->AlertShown()},
            {"countdown", events->countdownToNext},
            {"running", events->Running()},
            {"entry", events->entry},
            {"stage", Stage(*events)},
            {"challenge", challenge},
            {"typing", events->bodyWriter && events->bodyWriter->Typing()},
            {"losses", losses},
            {"salvage", events->salvage},
            {"salvagePaid", events->lastSalvagePaid},
            {"lastOutcome", events->lastOutcome},
            {"rewardsAwarded", awarded},
            {"startStages", events->startStages.size()},
            {"stages", events->events.size()}};
}

}  // namespace

// Lambdas that need the controller pass their own operation name to InstanceFor, so the two
// strings must be renamed together. Lists arrive as one text word because ConsoleType can print a
// vector but has no From to read one.
void ExpeditionBindings::Register(OperationRegistry& operations, SnapshotRegistry& snapshots) {
    operations.RegisterFunction(
        "EventController.Seed",
        [](int64_t seed) {
            // The seed is read as int64_t, and the cast below would wrap a negative one: -1 would
            // become 18446744073709551615.
            if (seed < 0) throw ConsoleError("call EventController.Seed: a seed from 0 up, not " + std::to_string(seed));
            OperationRegistry::InstanceFor<E>("EventController.Seed").Seed(uint64_t(seed));
        },
        {"seed"});
    operations.RegisterMethod("EventController.StartRandomEvent", &E::StartRandomEvent, {});
    operations.RegisterMethod("EventController.GetEntryStage", &E::GetEntryStage, {});
    operations.RegisterMethod("EventController.CheckReadyToDeploy", &E::CheckReadyToDeploy, {});
    operations.RegisterFunction(
        "EventController.SetupStage",
        [](std::string stageID) {
            E& events = OperationRegistry::InstanceFor<E>("EventController.SetupStage");
            // Checked here so that an unknown id is refused under the call's name before
            // SetupStage changes anything.
            if (!events.events.count(stageID)) throw ConsoleError("call EventController.SetupStage: no stage \"" + stageID + "\"");
            events.SetupStage(stageID);
        },
        {"stageID"});
    operations.RegisterFunction(
        "EventController.RandomiseSelection",
        [](std::string ids) { return OperationRegistry::InstanceFor<E>("EventController.RandomiseSelection").RandomiseSelection(ParseIds(ids)); },
        {"ids"});
    operations.RegisterMethod("EventController.SelectOption", &E::SelectOption, {"option"});
    operations.RegisterMethod("EventController.Close", &E::Close, {});
    operations.RegisterMethod("EventController.SelectShip", &E::SelectShip, {"slot"});
    operations.RegisterMethod("EventController.SelectShipForSlot", &E::SelectShipForSlot, {"ship"});
    operations.RegisterMethod("EventController.RebuildShipSelection", &E::RebuildShipSelection, {});
    operations.RegisterMethod("EventController.Deploy", &E::Deploy, {});
    operations.RegisterMethod("EventController.Retreat", &E::Retreat, {});
    operations.RegisterMethod("EventController.GetShipsDeployed", &E::GetShipsDeployed, {});
    operations.RegisterMethod("EventController.SetupButtonsForDeployment", &E::SetupButtonsForDeployment, {});
    operations.RegisterMethod("EventController.GetMaxDeployable", &E::GetMaxDeployable, {});
    operations.RegisterMethod("EventController.AttemptChallenge", &E::AttemptChallenge, {});
    operations.RegisterMethod("EventController.CalculateCurrentProbability", &E::CalculateCurrentProbability, {});
    // This and ShownPercent are called without an instance, so they look up no controller and work
    // on the given dice alone.
    operations.RegisterFunction(
        "EventController.GetProbability", [](std::string dice, int32_t target) { return E::GetProbability(ParseDice(dice), target); },
        {"dice", "target"});
    operations.RegisterFunction(
        "EventController.ShownPercent", [](std::string dice, int32_t target) { return DiceOdds::ShownPercent(ParseDice(dice), target); },
        {"dice", "target"});
    operations.RegisterFunction(
        "EventController.Calculate",
        [](std::string dice) { OperationRegistry::InstanceFor<E>("EventController.Calculate").Calculate(ParseDice(dice)); }, {"dice"});
    operations.RegisterFunction(
        "EventController.CalculateSalvage",
        [](std::string losses) {
            return OperationRegistry::InstanceFor<E>("EventController.CalculateSalvage").CalculateSalvage(ParseLosses(losses));
        },
        {"losses"});
    operations.RegisterFunction(
        "EventController.BuildLostShips",
        [](std::string losses) { OperationRegistry::InstanceFor<E>("EventController.BuildLostShips").BuildLostShips(ParseLosses(losses)); },
        {"losses"});
    operations.RegisterMethod("EventController.EnableGraphics", &E::EnableGraphics, {});
    operations.RegisterMethod("EventController.DisableGraphics", &E::DisableGraphics, {});
    operations.RegisterMethod("EventController.GetGraphics", &E::GetGraphics, {});
    operations.RegisterMethod("EventController.RebuildLayout", &E::RebuildLayout, {});
    snapshots.Add("expeditions", &Snapshot);
}

}  // namespace drift
