/*
 * Turns the story JSON into a list of stages in two passes. The first reads each entry on its own
 * and fails at the first bad value. The second checks the links between stages, and has to wait
 * until the whole list is read because a stage may lead to one further down. The readers are kept
 * beside the stages so that a broken link can still be reported at its place in the JSON.
 */
#include "expeditions/EventStory.h"

#include <cmath>
#include <unordered_set>

#include "platform/content/ContentReader.h"

namespace drift {

namespace {

// ParseName returns a position in these lists and the caller casts it straight to the enum, so
// their order must match the enum values.
const char* const kTierNames[] = {"Common", "Uncommon", "Rare", "Epic", "Legendary"};
const char* const kEffectNames[] = {"MineSpeed", "FlySpeed", "Capacity", "Efficiency"};

template <size_t N>
int32_t ParseName(const ContentReader& r, const std::string& key, const char* const (&names)[N], const char* what,
                  int32_t def) {
    // Only an absent key gives the default; a key that is present with an unlisted name fails.
    if (!r.Has(key)) return def;
    const std::string name = r.Text(key);
    for (size_t i = 0; i < N; ++i)
        if (name == names[i]) return int32_t(i);
    std::string known;
    for (size_t i = 0; i < N; ++i) known += std::string(i ? ", " : "") + names[i];
    r.Fail(key, "unknown " + std::string(what) + " \"" + name + "\" (known: " + known + ")");
}

int32_t NonNegativeInt(const ContentReader& r, const std::string& key, int32_t def, const char* what) {
    const int32_t v = r.Int(key, def);
    if (v < 0) r.Fail(key, std::string("a negative ") + what + " (" + std::to_string(v) + ")");
    return v;
}

EventReward ReadReward(const ContentReader& r) {
    EventReward reward;
    const std::string kind = r.Text("rewardType");
    auto type = ParseRewardType(kind);
    // Fail has to throw here, since the next statement dereferences the parsed type.
    if (!type) r.Fail("rewardType", "unknown reward kind \"" + kind + "\" (known: Gems, Augments, LuckyBoxes, Gold, VIPPoints)");
    reward.rewardType = *type;
    reward.count = NonNegativeInt(r, "count", reward.count, "count");
    reward.tier = Tier(ParseName(r, "tier", kTierNames, "tier", int32_t(reward.tier)));
    reward.augmentEffect = AugmentEffect(ParseName(r, "augmentEffect", kEffectNames, "augment effect", int32_t(reward.augmentEffect)));
    reward.randomiseAugmentEffect = r.Bool("randomiseAugmentEffect", false);
    reward.show = r.Bool("show", false);
    r.Done();
    return reward;
}

EventStage ReadStage(const ContentReader& r) {
    EventStage s;
    s.stageID = r.Text("stageID");
    if (s.stageID.empty()) r.Fail("stageID", "an empty stage identifier");
    const std::string type = r.Text("stageType");
    auto parsed = ParseEventStageType(type);
    if (!parsed) r.Fail("stageType", "unknown stage type \"" + type + "\" (known: Default, Challenge, Win, Lose, Exit, Branch)");
    s.stageType = *parsed;
    s.weight = r.Float("weight", s.weight);
    // The negated comparison also rejects NaN, for which every comparison is false; infinity needs
    // the second test. A weight of exactly 0 is accepted.
    if (!(s.weight >= 0) || !std::isfinite(s.weight)) r.Fail("weight", "a weight below 0");
    s.titleText = r.Text("titleText", "");
    s.bodyText = r.Text("bodyText", "");
    s.show = r.Bool("show", false);
    if (r.Has("eventOptions"))
        for (ContentReader o : r.Array("eventOptions")) {
            EventOption option;
            option.optionName = o.Text("optionName", "");
            option.stageIDs = o.Texts("stageIDs");
            if (option.stageIDs.empty()) o.Fail("stageIDs", "an option that leads to no stage");
            option.show = o.Bool("show", false);
            o.Done();
            s.eventOptions.push_back(std::move(option));
        }
    // The three successors may be absent at this point because only Challenge stages use them;
    // CheckSuccessors looks at them once the type and all identifiers are known.
    s.winStage = r.Text("winStage", "");
    s.loseStage = r.Text("loseStage", "");
    s.exitStage = r.Text("exitStage", "");
    s.challengeRating = NonNegativeInt(r, "challengeRating", s.challengeRating, "challenge rating");
    s.isStartStage = r.Bool("isStartStage", false);
    s.requireShips = r.Bool("requireShips", false);
    if (r.Has("eventRewards"))
        for (ContentReader w : r.Array("eventRewards")) s.eventRewards.push_back(ReadReward(w));
    // Done follows the last read, when every key a stage may have has been asked for.
    r.Done();
    return s;
}

// Every successor must name a stage of the story.
void CheckSuccessors(const ContentReader& root, const std::vector<ContentReader>& readers, const std::vector<EventStage>& stages) {
    std::unordered_set<std::string> ids;
    // Duplicate identifiers collapse into one entry. No identifier is empty, as ReadStage refuses
    // that, so a Challenge stage that leaves out a successor fails the lookup below.
    for (const EventStage& s : stages) ids.insert(s.stageID);
    auto check = [&](const ContentReader& r, const std::string& key, const std::string& id) {
        if (!ids.count(id)) r.Fail(key, "no stage \"" + id + "\" in the story (a missing successor)");
    };
    // readers[i] must belong to stages[i]; Read builds the stages in reader order to keep the two
    // lists parallel.
    for (size_t i = 0; i < stages.size(); ++i) {
        const EventStage& s = stages[i];
        const ContentReader& r = readers[i];
        const bool needsOptions = s.stageType == EventStageType::Default || s.stageType == EventStageType::Branch;
        if (needsOptions && s.eventOptions.empty()) r.Fail("eventOptions", "a " + std::string(EventStageTypeName(s.stageType)) + " stage without options");
        // Options on the other stage types are read but their targets are not checked. The key
        // spells out the position, so the second target of the first option is reported as
        // eventOptions/0/stageIDs/1.
        if (needsOptions)
            for (size_t o = 0; o < s.eventOptions.size(); ++o)
                for (size_t k = 0; k < s.eventOptions[o].stageIDs.size(); ++k)
                    check(r, "eventOptions/" + std::to_string(o) + "/stageIDs/" + std::to_string(k), s.eventOptions[o].stageIDs[k]);
        if (s.stageType == EventStageType::Challenge) {
            check(r, "winStage", s.winStage);
            check(r, "loseStage", s.loseStage);
            check(r, "exitStage", s.exitStage);
        }
    }
    // One stage must meet all three conditions at once; a start stage that needs ships does not
    // count, as a player without ships would have nothing to open.
    bool freeStart = false;
    for (const EventStage& s : stages)
        freeStart = freeStart || (s.isStartStage && !s.requireShips && s.stageType == EventStageType::Default);
    if (!freeStart) root.Fail("stages", "no start stage that opens without ships (a Default stage with isStartStage and not requireShips)");
}

}  // namespace

std::vector<EventStage> EventStory::LoadFile(const std::string& path) {
    return Read(ContentReader::LoadFile(path), path);
}

std::vector<EventStage> EventStory::Read(const nlohmann::json& json, const std::string& file) {
    ContentReader root = ContentReader::Root(json, file);
    std::vector<ContentReader> readers = root.Array("stages");
    std::vector<EventStage> stages;
    for (const ContentReader& r : readers) stages.push_back(ReadStage(r));
    root.Done();
    CheckSuccessors(root, readers, stages);
    return stages;
}

}  // namespace drift
