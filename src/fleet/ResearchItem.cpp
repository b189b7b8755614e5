/*
 * Works out the effect, price, duration and text of a research level, and reads the item list from
 * JSON. Each value lookup first splits on the type: a type with a curve is computed from its
 * constants, while SensorRange reads a table row indexed by level. Texts take the resulting
 * magnitude and put it in place of {0}. LoadFile checks each item against what the lookups rely
 * on, so they can stay free of error handling.
 */
#include "fleet/ResearchItem.h"

#include <cmath>
#include <cstdio>

#include "core/CurrencyController.h"
#include "platform/content/ContentReader.h"

namespace drift {

namespace {
// The per-type constants of the price and duration formulas.
struct Curve {
    double magnitude0;  // at level 0
    double basePrice;   // P: levels 0 and 1
    double d, b;        // price growth
    double time0;       // seconds at levels 0 and 1
    double k, a;        // minutes = L^1.25 * k + a
};

// A null result is the signal to use the level table instead; the price and time lookups both
// branch on it.
const Curve* CurveOf(ResearchType type) {
    static const Curve cargoCap{50, 750, 1.8, 1.5, 90, 0.15, 1.5};
    static const Curve cargoSpeed{1, 500, 2, 2, 120, 0.2, 2};
    static const Curve tapSpeed{2, 450, 2.25, 1.75, 75, 0.125, 1.25};
    static const Curve tapEfficiency{15, 800, 2.5, 1.625, 120, 0.25, 2};
    switch (type) {
        case ResearchType::CargoCap: return &cargoCap;
        case ResearchType::CargoSpeed: return &cargoSpeed;
        case ResearchType::TapSpeed: return &tapSpeed;
        case ResearchType::TapEfficiency: return &tapEfficiency;
        case ResearchType::SensorRange: return nullptr;
    }
    return nullptr;
}

std::string Replace(std::string text, const std::string& what, const std::string& with) {
    // The search resumes behind the inserted text, so a replacement that itself contained the
    // pattern would not be expanded again without end.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

// Matches the exact spelling, case included, and leaves out untouched when nothing matches.
bool ReadType(const std::string& name, ResearchType& out) {
    static const std::pair<const char*, ResearchType> names[] = {
        {"CargoCap", ResearchType::CargoCap},     {"CargoSpeed", ResearchType::CargoSpeed},
        {"SensorRange", ResearchType::SensorRange}, {"TapSpeed", ResearchType::TapSpeed},
        {"TapEfficiency", ResearchType::TapEfficiency}};
    for (const auto& [n, t] : names)
        if (name == n) {
            out = t;
            return true;
        }
    return false;
}
}  // namespace

double ResearchItem::RoundHalfEven(double x) { return std::nearbyint(x); }

// Each branch scales the step to 1, rounds and scales back: 63 minutes give 60, 12.3 give 12.5 and
// 1.86 give 1.75. Ties go to the even side, so 65 also becomes 60.
double ResearchItem::RoundTime(double m) {
    if (m > 60) return RoundHalfEven(m / 10) * 10;
    if (m > 10) return RoundHalfEven(m * 2) * 0.5;
    return RoundHalfEven(m * 4) * 0.25;
}

const ResultTimeCost* ResearchItem::Row(int32_t level) const {
    // The sign is tested before the cast, since a negative level would turn into a huge unsigned
    // index.
    if (level < 0 || size_t(level) >= tiers.size()) return nullptr;
    return &tiers[size_t(level)];
}

double ResearchItem::GetMagnitudeAtLevel(int32_t level) const {
    const double L = level;
    switch (researchType) {
        case ResearchType::SensorRange: {
            const ResultTimeCost* row = Row(level);
            return row ? row->value : 0;
        }
        case ResearchType::CargoCap:
            // Only the exponential is rounded, not the product: level 1 gives e = 2.718, rounded
            // to 3, times 52.5 = 157.5.
            return level <= 0 ? 50 : RoundHalfEven(std::exp((L + 1) * 0.5)) * 52.5;
        case ResearchType::CargoSpeed:
            // Kept to hundredths: level 2 gives 1.8706, stored as 1.87.
            return level <= 0 ? 1 : RoundHalfEven((std::pow(L, 0.8) * 0.5 + 1) * 100) / 100;
        case ResearchType::TapSpeed:
            return level <= 0 ? 2 : RoundHalfEven(std::exp((L + 1) * 0.5) * 0.5 + 2);
        case ResearchType::TapEfficiency:
            return level <= 0 ? 15 : L * 1.5 + 20;
    }
    return 0;
}

double ResearchItem::GetCostAtLevel(int32_t level) const {
    const Curve* c = CurveOf(researchType);
    if (!c) {
        const ResultTimeCost* row = Row(level);
        return row ? row->cost : 0;
    }
    // The formula holds from level 2 on. At level 1 its factor (L - 1)^1.05 is zero, which would
    // make the research free, and at level 0 it is a fractional power of a negative number, NaN.
    if (level < 2) return c->basePrice;
    const double L = level;
    // Prices land on steps of 0.02. For CargoCap at level 2, exp(3 / 1.8) is 5.2945 and 1 / 1.5 *
    // 750 is 500, which gives 2647.24.
    return RoundHalfEven(std::exp((L + 1) / c->d) * (std::pow(L - 1, 1.05) / c->b * c->basePrice) * 50) / 50;
}

double ResearchItem::GetTimeAtLevel(int32_t level) const {
    const Curve* c = CurveOf(researchType);
    if (!c) {
        const ResultTimeCost* row = Row(level);
        return row ? row->seconds : 0;
    }
    if (level < 2) return c->time0;
    // The formula is in minutes and rounding comes before the change to seconds. CargoCap at level
    // 2 gives 1.857 minutes, rounded to 1.75, so 105 seconds.
    return RoundTime(std::pow(double(level), 1.25) * c->k + c->a) * 60;
}

std::string ResearchItem::GetDescriptionAtLevel(int32_t level) const {
    if (researchType == ResearchType::SensorRange) return GetDescriptionAtTier(level);
    return GetCustomDescription(GetMagnitudeAtLevel(level));
}

std::string ResearchItem::GetDescriptionAtTier(int32_t tier) const {
    if (!formatDescription) return desc;
    if (tiers.empty()) return Replace(desc, "{0}", FormatWithDecimal(0));
    // Clamps where Row would return null. At the last level GetDescription asks for one row too
    // many, and the final row's text is shown instead of a zero.
    const size_t row = tier < 0 ? 0 : std::min(size_t(tier), tiers.size() - 1);
    return Replace(desc, "{0}", FormatWithDecimal(tiers[row].value));
}

std::string ResearchItem::GetCustomDescription(double magnitude) const {
    return formatDescription ? Replace(desc, "{0}", FormatWithDecimal(magnitude)) : desc;
}

std::string ResearchItem::FormatWithDecimal(double value) {
    // Written as a negated test so that NaN takes this way out too.
    if (!(value < 1000)) return CurrencyController::FormatToString(value);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
    std::string text = buffer;
    // "##0.##": no trailing zeros, no lone point.
    while (!text.empty() && text.back() == '0') text.pop_back();
    // Trimming turns 21.50 into 21.5 and 50.00 into "50.", whose point goes here. The point also
    // stops the zero loop from eating into the whole part.
    if (!text.empty() && text.back() == '.') text.pop_back();
    // A tiny negative such as -0.001 prints as -0.00 and would be left as "-0".
    if (text == "-0") text = "0";
    return text;
}

// Row 0 is the state before any research, so five rows mean a top level of 4. An empty table
// without maxLevel yields -1, which LoadFile refuses.
int32_t ResearchItem::EffectiveMaxLevel() const { return maxLevel > 0 ? maxLevel : int32_t(tiers.size()) - 1; }

std::vector<ResearchItem> ResearchItem::LoadFile(const std::string& path) {
    const nlohmann::json j = ContentReader::LoadFile(path);
    ContentReader root = ContentReader::Root(j, path);
    std::vector<ResearchItem> items;
    for (ContentReader r : root.Array("items")) {
        ResearchItem item;
        const std::string type = r.Text("researchType");
        if (!ReadType(type, item.researchType))
            r.Fail("researchType", "\"" + type + "\" is none of CargoCap, CargoSpeed, SensorRange, TapSpeed, TapEfficiency");
        item.displayName = r.Text("displayName");
        item.desc = r.Text("desc");
        item.formatDescription = r.Bool("formatDescription", false);
        item.displaySprite = r.Text("displaySprite", "");
        item.iconColour = r.Colour("iconColour", Color::White());
        item.maxLevel = r.Int("maxLevel", 0);
        if (r.Has("tiers"))
            for (ContentReader row : r.Array("tiers")) {
                ResultTimeCost t;
                t.cost = row.Number("cost");
                t.value = row.Number("value");
                t.seconds = row.Number("seconds");
                // The negated comparisons refuse NaN along with negative numbers.
                if (!(t.cost >= 0) || !(t.seconds >= 0)) row.Fail("", "cost and seconds must not be negative");
                row.Done();
                item.tiers.push_back(t);
            }
        if (item.researchType == ResearchType::SensorRange && item.tiers.size() < 2)
            r.Fail("tiers", "a SensorRange item needs a table of at least two rows");
        if (item.researchType == ResearchType::SensorRange && item.maxLevel >= int32_t(item.tiers.size()))
            r.Fail("maxLevel", "a SensorRange item cannot go past the last row of its table");
        if (item.EffectiveMaxLevel() < 1) r.Fail("maxLevel", "the item can never be researched: give maxLevel or tiers");
        if (item.formatDescription && item.desc.find("{0}") == std::string::npos)
            r.Fail("desc", "formatDescription is true but the text has no {0}");
        r.Done();
        items.push_back(std::move(item));
    }
    root.Done();
    return items;
}

}  // namespace drift
