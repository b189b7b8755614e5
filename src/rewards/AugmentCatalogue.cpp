/*
 * Turns the augment content JSON into a list of AugmentTemplate and converts effects and tiers to
 * and from their names. LoadFile passes the loaded JSON to FromJson, which reads the entries one
 * at a time through ReadAugment and then checks that no effect was left out. The same name tables
 * serve both directions, so parsing and printing agree.
 */
#include "rewards/AugmentCatalogue.h"

#include <cmath>
#include <set>

#include "platform/content/ContentReader.h"

namespace drift {

namespace {
// Indexed by the enum's number, so the order must follow AugmentEffect: Capacity is 2 and its name
// sits at index 2. The tier names below work the same way.
constexpr const char* kEffectNames[] = {"MineSpeed", "FlySpeed", "Capacity", "Efficiency"};
constexpr const char* kTierNames[] = {"Common", "Uncommon", "Rare", "Epic", "Legendary"};

AugmentTemplate ReadAugment(const ContentReader& r) {
    AugmentTemplate t;
    const std::string effect = r.Text("effect");
    const std::optional<AugmentEffect> parsed = AugmentCatalogue::ParseEffect(effect);
    // The next line dereferences parsed, so it relies on Fail not returning.
    if (!parsed) r.Fail("effect", "\"" + effect + "\" is not MineSpeed, FlySpeed, Capacity or Efficiency");
    t.augmentEffect = *parsed;
    t.symbol = r.Text("symbol");
    t.name = r.Text("name");
    if (t.name.empty()) r.Fail("name", "must not be empty");
    t.descriptionFormat = r.Text("description");
    if (t.descriptionFormat.find("{0}") == std::string::npos) r.Fail("description", "needs \"{0}\" for the magnitude");
    const std::array<float, kTierCount> magnitudes = r.Floats<kTierCount>("magnitudes");
    // NaN is not below 0, so the sign test alone would accept it; isfinite turns away NaN and the
    // infinities.
    for (size_t i = 0; i < magnitudes.size(); ++i)
        if (!std::isfinite(magnitudes[i]) || magnitudes[i] < 0)
            r.Fail("magnitudes", "tier " + std::to_string(i) + " must be finite and 0 or more");
    t.effectMagnitudes.assign(magnitudes.begin(), magnitudes.end());
    r.Done();
    return t;
}
}  // namespace

AugmentCatalogue AugmentCatalogue::FromJson(const nlohmann::json& root, const std::string& file) {
    ContentReader r = ContentReader::Root(root, file);
    AugmentCatalogue c;
    std::set<AugmentEffect> seen;
    for (const ContentReader& a : r.Array("augments")) {
        c.augments.push_back(ReadAugment(a));
        // insert reports false in second when the effect is already in the set, so the failure is
        // raised on the later of the two entries.
        if (!seen.insert(c.augments.back().augmentEffect).second)
            a.Fail("effect", "\"" + std::string(EffectName(c.augments.back().augmentEffect)) + "\" has an earlier kind");
    }
    // Duplicates were refused above, so passing this loop as well means exactly one template per
    // effect.
    for (int e = 0; e < kAugmentEffectCount; ++e)
        if (!seen.count(static_cast<AugmentEffect>(e)))
            r.Fail("augments", std::string("has no kind for ") + kEffectNames[e]);
    r.Done();
    return c;
}

AugmentCatalogue AugmentCatalogue::LoadFile(const std::string& path) { return FromJson(ContentReader::LoadFile(path), path); }

const char* AugmentCatalogue::EffectName(AugmentEffect effect) {
    const int e = static_cast<int>(effect);
    // A number outside the enum gets the first name instead of an index past the table.
    return e >= 0 && e < kAugmentEffectCount ? kEffectNames[e] : "MineSpeed";
}

std::optional<AugmentEffect> AugmentCatalogue::ParseEffect(std::string_view name) {
    for (int e = 0; e < kAugmentEffectCount; ++e)
        if (name == kEffectNames[e]) return static_cast<AugmentEffect>(e);
    return std::nullopt;
}

const char* AugmentCatalogue::TierName(Tier tier) {
    const int t = static_cast<int>(tier);
    return t >= 0 && t < kTierCount ? kTierNames[t] : "Common";
}

std::optional<Tier> AugmentCatalogue::ParseTier(std::string_view name) {
    for (int t = 0; t < kTierCount; ++t)
        if (name == kTierNames[t]) return static_cast<Tier>(t);
    return std::nullopt;
}

}  // namespace drift
