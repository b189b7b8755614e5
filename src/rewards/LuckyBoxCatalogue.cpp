/*
 * Turns the lucky-box JSON into a catalogue and checks every value as it is read. The reveal
 * area's rows are read first because ReadBox measures each box's format against them. Once the
 * boxes are in, the set of seen tiers shows whether one is missing.
 */
#include "rewards/LuckyBoxCatalogue.h"

#include <cmath>
#include <set>

#include "platform/content/ContentReader.h"
#include "rewards/AugmentCatalogue.h"

namespace drift {

namespace {
constexpr int kMaxRows = 4;
constexpr int kMaxTilesPerRow = 6;

LuckyBoxTemplate ReadBox(const ContentReader& r, const std::vector<int32_t>& rows) {
    LuckyBoxTemplate box;
    const std::string tier = r.Text("tier");
    const std::optional<Tier> parsed = AugmentCatalogue::ParseTier(tier);
    // Fail does not return, which is what makes the dereference below valid.
    if (!parsed) r.Fail("tier", "\"" + tier + "\" is not Common, Uncommon, Rare, Epic or Legendary");
    box.tier = *parsed;
    box.sprite = r.Text("sprite");
    const std::vector<int> format = r.Ints("format");
    if (format.empty() || format.size() > rows.size())
        r.Fail("format", "needs 1 to " + std::to_string(rows.size()) + " rows (the reveal area's), got " +
                             std::to_string(format.size()));
    // With rows {3, 3}, a format of {3, 2} holds 5 augments and {0, 2} leaves the first row empty,
    // but {4} fails.
    for (size_t i = 0; i < format.size(); ++i)
        if (format[i] < 0 || format[i] > rows[i])
            r.Fail("format", "row " + std::to_string(i) + " holds 0 to " + std::to_string(rows[i]) + " augments, got " +
                                 std::to_string(format[i]));
    box.format.assign(format.begin(), format.end());
    if (box.Count() <= 0) r.Fail("format", "the box holds no augment");
    const std::array<float, kTierCount> weights = r.Floats<kTierCount>("probabilities");
    // The finite test is needed beside the sign test, since NaN < 0 is false. The weights need not
    // add up to 1, because DrawTier scales by their total.
    for (size_t i = 0; i < weights.size(); ++i)
        if (!std::isfinite(weights[i]) || weights[i] < 0)
            r.Fail("probabilities", "tier " + std::to_string(i) + " must be finite and 0 or more");
    box.probabilities.assign(weights.begin(), weights.end());
    r.Done();
    return box;
}
}  // namespace

LuckyBoxCatalogue LuckyBoxCatalogue::FromJson(const nlohmann::json& root, const std::string& file) {
    ContentReader r = ContentReader::Root(root, file);
    LuckyBoxCatalogue c;
    c.revealDelay = r.Float("revealDelay", c.revealDelay);
    // Written as a negated range so that NaN, which fails both comparisons, is refused too.
    if (!(c.revealDelay >= 0 && c.revealDelay <= 5)) r.Fail("revealDelay", "must be 0 to 5 seconds");
    const std::vector<int> rows = r.Ints("rows");
    if (rows.empty() || rows.size() > size_t(kMaxRows))
        r.Fail("rows", "needs 1 to " + std::to_string(kMaxRows) + " rows, got " + std::to_string(rows.size()));
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i] < 1 || rows[i] > kMaxTilesPerRow)
            r.Fail("rows", "row " + std::to_string(i) + " needs 1 to " + std::to_string(kMaxTilesPerRow) + " tiles");
    c.rows.assign(rows.begin(), rows.end());
    std::set<Tier> seen;
    for (const ContentReader& b : r.Array("boxes")) {
        c.boxes.push_back(ReadBox(b, c.rows));
        // The insert reports false when the tier is already in the set, so the error lands on the
        // later box.
        if (!seen.insert(c.boxes.back().tier).second)
            b.Fail("tier", "\"" + std::string(AugmentCatalogue::TierName(c.boxes.back().tier)) + "\" has an earlier box");
    }
    // Expeditions award boxes of every tier: each needs a box to be shown.
    for (int t = 0; t < kTierCount; ++t)
        if (!seen.count(static_cast<Tier>(t)))
            r.Fail("boxes", std::string("has no box for ") + AugmentCatalogue::TierName(static_cast<Tier>(t)));
    r.Done();
    return c;
}

LuckyBoxCatalogue LuckyBoxCatalogue::LoadFile(const std::string& path) { return FromJson(ContentReader::LoadFile(path), path); }

}  // namespace drift
