/*
 * Reads a galaxy template from JSON and checks the values the generator depends on. Read takes the
 * top-level fields itself and hands each nested object to a section reader, which fills its part
 * of the template and calls Done after its last read. Small helpers check ranges and name the
 * offending key when they report a failure. Checks that compare two fields come after both have
 * been read.
 */
#include "ui/GalaxyTemplate.h"

#include "platform/content/ContentReader.h"

namespace drift {

namespace {

// These limits bound the generator's work: linking compares every system with every other, about 4
// million distances at 2000 systems.
constexpr int kMaxSystems = 2000;
constexpr int kMaxDust = 20000;
constexpr int kMaxArms = 12;

float Positive(const ContentReader& r, const std::string& key) {
    double v = r.Number(key);
    // Written as a negated comparison so that NaN, which fails every comparison, is refused too.
    if (!(v > 0)) r.Fail(key, "must be above 0");
    return float(v);
}

float NotNegative(const ContentReader& r, const std::string& key) {
    double v = r.Number(key);
    if (!(v >= 0)) r.Fail(key, "must not be negative");
    return float(v);
}

float Share(const ContentReader& r, const std::string& key) {
    double v = r.Number(key);
    // Both ends are allowed: 0 turns the share off and 1 makes it certain.
    if (!(v >= 0 && v <= 1)) r.Fail(key, "must lie within 0..1");
    return float(v);
}

int Count(const ContentReader& r, const std::string& key, int min, int max) {
    int v = r.Int(key);
    if (v < min || v > max) r.Fail(key, "must lie within " + std::to_string(min) + ".." + std::to_string(max));
    return v;
}

// An optional list may be missing or empty, and either way yields no parts. A required one must
// hold something, because the generator picks from it without checking.
std::vector<std::string> Parts(const ContentReader& r, const std::string& key, bool required) {
    if (!required && !r.Has(key)) return {};
    std::vector<std::string> parts = r.Texts(key);
    if (required && parts.empty()) r.Fail(key, "needs at least one name part");
    for (const std::string& p : parts)
        if (p.empty()) r.Fail(key, "holds an empty name part");
    return parts;
}

std::vector<Color> Colours(const ContentReader& r, const std::string& key) {
    std::vector<Color> out;
    for (const std::string& text : r.Texts(key)) {
        Color c;
        if (!Color::FromHex(text.c_str(), c)) r.Fail(key, "\"" + text + "\" is not a colour (#RRGGBB or #RRGGBBAA)");
        out.push_back(c);
    }
    // The generator draws a colour for each speck outside the core, so the list may not be empty.
    // This holds even when the dust count is 0.
    if (out.empty()) r.Fail(key, "needs at least one colour");
    return out;
}

void ReadShape(const ContentReader& r, GalaxyTemplate& t) {
    t.radius = Positive(r, "radius");
    t.arms = Count(r, "arms", 1, kMaxArms);
    // Any sign is accepted: a negative twist winds the arms the other way. The twist is in
    // radians, gathered between the centre and the full radius, while coreDirection is in degrees.
    t.armTwist = float(r.Number("armTwist"));
    t.armSpread = NotNegative(r, "armSpread");
    t.coreRadius = Positive(r, "coreRadius");
    t.homeDistance = Positive(r, "homeDistance");
    t.coreDirection = float(r.Number("coreDirection"));
    // The generator clamps arm systems between 0.7 of the core radius and the full radius, a range
    // that must not be turned inside out.
    if (t.coreRadius >= t.radius) r.Fail("coreRadius", "must be below the radius");
    if (t.homeDistance >= t.radius) r.Fail("homeDistance", "must be below the radius: home lies inside the galaxy");
    r.Done();
}

void ReadSystems(const ContentReader& r, GalaxyTemplate& t) {
    // Home counts as one of the systems, so a count of 1 gives a galaxy with home alone.
    t.systemCount = Count(r, "count", 1, kMaxSystems);
    t.minSpacing = NotNegative(r, "minSpacing");
    t.homeClearance = NotNegative(r, "homeClearance");
    t.laneReach = NotNegative(r, "laneReach");
    // The generator adds a scatter share of 0.08 on top, so a coreShare of 0.92 or more leaves no
    // systems for the arms.
    t.coreShare = Share(r, "coreShare");
    r.Done();
}

void ReadDust(const ContentReader& r, GalaxyTemplate& t) {
    t.dustCount = Count(r, "count", 0, kMaxDust);
    t.dustMinSize = Positive(r, "minSize");
    t.dustMaxSize = Positive(r, "maxSize");
    // Equal sizes are accepted.
    if (t.dustMaxSize < t.dustMinSize) r.Fail("maxSize", "must not be below minSize");
    t.dustColours = Colours(r, "colours");
    t.coreColour = r.Colour("coreColour");
    r.Done();
}

GalaxyTemplate::StarClass ReadStarClass(const ContentReader& r) {
    GalaxyTemplate::StarClass c;
    c.name = r.Text("name");
    c.colour = r.Colour("colour");
    c.size = Positive(r, "size");
    // Weights are relative to each other and need no fixed sum. Keeping each above 0 keeps the
    // total above 0 for the draw.
    c.weight = Positive(r, "weight");
    r.Done();
    return c;
}

void ReadNames(const ContentReader& r, GalaxyTemplate& t) {
    t.nameStarts = Parts(r, "starts", true);
    t.nameMiddles = Parts(r, "middles", false);
    t.nameEnds = Parts(r, "ends", true);
    t.nameSuffixes = Parts(r, "suffixes", false);
    // A missing chance keeps the template's default.
    t.middleChance = r.Has("middleChance") ? Share(r, "middleChance") : t.middleChance;
    t.suffixChance = r.Has("suffixChance") ? Share(r, "suffixChance") : t.suffixChance;
    // Looks at the chance after defaults are applied, so a default above 0 also calls for parts.
    // The generator would quietly skip an empty list; this reports a chance that could have no
    // effect.
    if (t.middleChance > 0 && t.nameMiddles.empty()) r.Fail("middles", "needs name parts when middleChance is above 0");
    if (t.suffixChance > 0 && t.nameSuffixes.empty()) r.Fail("suffixes", "needs name parts when suffixChance is above 0");
    r.Done();
}

void ReadHome(const ContentReader& r, GalaxyTemplate& t) {
    t.homeName = r.Text("name");
    t.homeCaption = r.Text("caption");
    t.homeColour = r.Colour("colour");
    if (t.homeName.empty()) r.Fail("name", "must not be empty");
    r.Done();
}

}  // namespace

GalaxyTemplate GalaxyTemplate::Read(const nlohmann::json& j, const std::string& file) {
    ContentReader root = ContentReader::Root(j, file);
    GalaxyTemplate t;
    t.seed = root.Int("seed");
    t.title = root.Text("title");
    t.countLabel = root.Text("countLabel");
    t.backLabel = root.Text("backLabel");
    if (t.backLabel.empty()) root.Fail("backLabel", "must not be empty: it is the way back to the field");
    ReadHome(root.Object("home"), t);
    ReadShape(root.Object("shape"), t);
    ReadSystems(root.Object("systems"), t);
    ReadDust(root.Object("dust"), t);
    // Order matters: a system stores its class as an index into this list, and home takes its size
    // from the first entry.
    for (const ContentReader& c : root.Array("starClasses")) t.starClasses.push_back(ReadStarClass(c));
    if (t.starClasses.empty()) root.Fail("starClasses", "needs at least one star class");
    ReadNames(root.Object("names"), t);
    root.Done();
    return t;
}

GalaxyTemplate GalaxyTemplate::LoadFile(const std::string& path) { return Read(ContentReader::LoadFile(path), path); }

}  // namespace drift
