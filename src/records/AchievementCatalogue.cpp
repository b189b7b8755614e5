/*
 * Turns the achievements JSON into a catalogue, checking each value as it is read. FromJson
 * collects the statistics first, because each achievement is checked against that set, and then
 * reads the achievements in file order. Problems are reported through the reader of the object
 * they were found in, so the message can point at the right place.
 */
#include "records/AchievementCatalogue.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "platform/content/ContentReader.h"

namespace drift {

namespace {
Achievement ReadAchievement(const ContentReader& r, const std::set<std::string>& statistics) {
    Achievement a;
    a.id = r.Text("id");
    if (a.id.empty()) r.Fail("id", "must not be empty");
    a.format = r.Text("format");
    if (a.format.find("{0}") == std::string::npos) r.Fail("format", "needs \"{0}\" for the requirement");
    a.statID = r.Text("statID");
    if (!statistics.count(a.statID)) r.Fail("statID", "statistic \"" + a.statID + "\" is not in /statistics");
    a.tierRequirements = r.Numbers("tierRequirements");
    const std::vector<int> rewards = r.Ints("tierRewards");
    const size_t tiers = a.tierRequirements.size();
    // Settles the tier count before the per-tier checks and before the rewards are compared with
    // it.
    if (tiers < 1 || tiers > size_t(AchievementCatalogue::kMaxTiers))
        r.Fail("tierRequirements", "needs 1 to " + std::to_string(AchievementCatalogue::kMaxTiers) + " tiers, got " +
                                       std::to_string(tiers));
    for (size_t i = 0; i < tiers; ++i) {
        const double v = a.tierRequirements[i];
        // The finite test is needed besides the comparison: NaN is not <= 0, nor <= the tier
        // before it, so it would slip past both.
        if (!std::isfinite(v) || v <= 0) r.Fail("tierRequirements", "tier " + std::to_string(i) + " must be finite and above 0");
        // Requirements of 10, 50, 50 fail at tier 2, because equal neighbours are refused as well.
        if (i > 0 && v <= a.tierRequirements[i - 1])
            r.Fail("tierRequirements", "must be strictly ascending (tier " + std::to_string(i) + ")");
    }
    if (rewards.size() != tiers)
        r.Fail("tierRewards", "needs one reward per tier (" + std::to_string(tiers) + "), got " + std::to_string(rewards.size()));
    if (std::any_of(rewards.begin(), rewards.end(), [](int g) { return g < 0; }))
        r.Fail("tierRewards", "rewards must not be negative");
    a.tierRewards.assign(rewards.begin(), rewards.end());
    // Comes after the last key is read, so that what remains can be told apart as unknown.
    r.Done();
    return a;
}
}  // namespace

AchievementCatalogue AchievementCatalogue::FromJson(const nlohmann::json& root, const std::string& file) {
    ContentReader r = ContentReader::Root(root, file);
    AchievementCatalogue c;
    c.statistics = r.Texts("statistics");
    std::set<std::string> statistics;
    for (const std::string& id : c.statistics) {
        if (id.empty()) r.Fail("statistics", "an identifier is empty");
        // insert reports false in second when the identifier is already in the set.
        if (!statistics.insert(id).second) r.Fail("statistics", "\"" + id + "\" is listed twice");
    }
    std::set<std::string> ids;
    for (const ContentReader& a : r.Array("achievements")) {
        c.achievements.push_back(ReadAchievement(a, statistics));
        // Compared with the achievements already read, so the error lands on the later of two
        // equal identifiers.
        if (!ids.insert(c.achievements.back().id).second)
            a.Fail("id", "\"" + c.achievements.back().id + "\" is used by an earlier achievement");
    }
    r.Done();
    return c;
}

AchievementCatalogue AchievementCatalogue::LoadFile(const std::string& path) {
    return FromJson(ContentReader::LoadFile(path), path);
}

}  // namespace drift
