/*
 * Reads one kind of boost from JSON, draws one of its tiers and fills in its description. Read
 * checks the tiers on the way in, and SelectTier relies on that for weights that are finite and
 * not negative.
 */
#include "boosts/BoostTemplate.h"

#include <cmath>

#include "core/FieldText.h"
#include "platform/content/ContentReader.h"
#include "platform/engine/Random.h"

namespace drift {

namespace {
void ReplaceAll(std::string& text, const std::string& key, const std::string& value) {
    // Continues behind the inserted value, so a value containing the key could not loop forever.
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
        text.replace(at, key.size(), value);
}

// Names must match letter for letter, so "tap" is refused.
BoostType ReadType(const ContentReader& r) {
    const std::string name = r.Text("boostType");
    if (name == "Tap") return BoostType::Tap;
    if (name == "MineSpeed") return BoostType::MineSpeed;
    if (name == "CargoSpeed") return BoostType::CargoSpeed;
    if (name == "Efficiency") return BoostType::Efficiency;
    r.Fail("boostType", "expected Tap, MineSpeed, CargoSpeed or Efficiency, got \"" + name + "\"");
    return BoostType::Tap;
}
}  // namespace

void BoostTemplate::SelectTier(Random& random, double& time, double& effect) const {
    if (tiers.empty()) return;
    float best = 0;
    size_t chosen = 0;
    for (size_t i = 0; i < tiers.size(); ++i) {
        // With weights 10 and 1, draws of 0.3 and 0.9 score 3 and 0.9, so the first tier wins. The
        // light tier wins one time in 20, not one in 11 as in a plain weighted draw. Every tier
        // uses up one random number, even at weight 0.
        const float value = random.Value() * tiers[i].weight;
        if (value > best) {
            best = value;
            chosen = i;
        }
    }
    time = tiers[chosen].seconds;
    effect = tiers[chosen].magnitude;
}

std::string BoostTemplate::FormatDescription(double effect, double time) const {
    std::string text = descriptionText;
    ReplaceAll(text, "{0}", FieldText::Double15(effect));
    ReplaceAll(text, "{1}", FieldText::Double15(time));
    return text;
}

BoostTemplate BoostTemplate::Read(const ContentReader& r) {
    BoostTemplate t;
    t.name = r.Text("name");
    t.boostIcon = r.Text("boostIcon");
    t.boostColour = r.Colour("boostColour");
    t.boostType = ReadType(r);
    t.descriptionText = r.Text("descriptionText");
    for (const ContentReader& tier : r.Array("tiers")) {
        BoostTier b;
        b.weight = tier.Float("weight");
        b.seconds = tier.Number("seconds");
        b.magnitude = tier.Number("magnitude");
        // The negated test catches NaN and isfinite catches infinity. Weights that are all 0 pass,
        // and the first tier is then always drawn.
        if (!(b.weight >= 0) || !std::isfinite(b.weight)) tier.Fail("weight", "must be 0 or more");
        if (!(b.seconds > 0) || !std::isfinite(b.seconds)) tier.Fail("seconds", "must be more than 0");
        if (!(b.magnitude > 0) || !std::isfinite(b.magnitude)) tier.Fail("magnitude", "must be more than 0");
        tier.Done();
        t.tiers.push_back(b);
    }
    if (t.tiers.empty()) r.Fail("tiers", "needs at least one tier");
    r.Done();
    return t;
}

}  // namespace drift
