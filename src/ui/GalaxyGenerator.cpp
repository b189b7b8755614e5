/*
 * Turns a template into a galaxy layout in three steps: systems, then dust, then lanes. Systems
 * and dust draw from one generator seeded by the template, so adding or removing a draw anywhere
 * shifts everything drawn after it. Lanes use no random numbers but need every system in place, as
 * they store indices into the system list. Positions are worked out around the core and shifted by
 * its offset, which leaves home at the origin.
 */
#include "ui/GalaxyGenerator.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>
#include <unordered_set>
#include <utility>

#include "platform/engine/Random.h"

namespace drift {

namespace {

constexpr float kTau = 6.2831853f;
constexpr float kScatterShare = 0.08f;   // of the systems, anywhere in the disc
constexpr float kCoreDustShare = 0.05f;  // of the dust, in the core
constexpr float kHazeShare = 0.12f;      // of the dust, wide haze along the arms

// Box-Muller: two uniform values give one normally distributed value with mean 0 and deviation 1.
// The floor of 1e-6 keeps the logarithm finite and limits the result to about 5.3 either way.
float Gauss(Random& rng) {
    float u = std::max(rng.Value(), 1e-6f), v = rng.Value();
    return std::sqrt(-2 * std::log(u)) * std::cos(kTau * v);
}

Vec2 Polar(float radius, float angle) { return {radius * std::cos(angle), radius * std::sin(angle)}; }

// The list must not be empty, and the index stays valid only because the integer Range leaves out
// its upper bound.
template <typename T>
const T& Pick(Random& rng, const std::vector<T>& items) {
    return items[size_t(rng.Range(0, int(items.size())))];
}

// Weights need not add up to 1. With weights 3 and 1, a roll of 0.9 gives 3.6; taking off 3 leaves
// 0.6, taking off 1 more goes below 0, so class 1 is picked.
int PickClass(Random& rng, const std::vector<GalaxyTemplate::StarClass>& classes) {
    float total = 0;
    for (const auto& c : classes) total += c.weight;
    float x = rng.Value() * total;
    for (size_t i = 0; i < classes.size(); ++i) {
        x -= classes[i].weight;
        if (x <= 0) return int(i);
    }
    // Rounding can leave a sliver above 0 after the last class, which then takes it.
    return int(classes.size()) - 1;
}

std::string Capitalised(std::string s) {
    if (!s.empty()) s[0] = char(std::toupper(static_cast<unsigned char>(s[0])));
    return s;
}

class NameMaker {
public:
    // Home's name is reserved first, so no generated system can repeat it.
    NameMaker(const GalaxyTemplate& t, Random& rng) : t_(t), rng_(rng) { Take(t.homeName); }

    std::string Next() {
        for (int tries = 0; tries < 20; ++tries) {
            std::string name = Candidate();
            if (Take(name)) return name;
        }
        // Every short name is taken: number the next one, which is always free.
        for (int n = 2;; ++n) {
            // The number rises on each round while the used names are finite, so the loop ends.
            std::string name = Candidate() + " " + std::to_string(n);
            if (Take(name)) return name;
        }
    }

private:
    std::string Candidate() {
        std::string name = Pick(rng_, t_.nameStarts);
        if (!t_.nameMiddles.empty() && rng_.Value() < t_.middleChance) name += Pick(rng_, t_.nameMiddles);
        // Capitalised before the suffix is added, so a suffix keeps the case the template gives
        // it.
        name = Capitalised(name + Pick(rng_, t_.nameEnds));
        if (!t_.nameSuffixes.empty() && rng_.Value() < t_.suffixChance) name += " " + Pick(rng_, t_.nameSuffixes);
        return name;
    }
    // Names compare without case, so "Vesk" and "VESK" are one name on the map.
    bool Take(const std::string& name) {
        std::string key = name;
        for (char& c : key) c = char(std::toupper(static_cast<unsigned char>(c)));
        // Tests and reserves in one step: insert reports false when the key was already there.
        return used_.insert(key).second;
    }
    const GalaxyTemplate& t_;
    Random& rng_;
    std::unordered_set<std::string> used_;
};

// Home sits at the origin, so the length of p is its distance from home. Home is also in the list,
// so the larger of the two limits applies around it.
bool FarEnough(const GalaxyLayout& g, Vec2 p, const GalaxyTemplate& t) {
    if (p.Length() < t.homeClearance) return false;
    for (const auto& s : g.systems)
        if ((s.position - p).Length() < t.minSpacing) return false;
    return true;
}

// A point on an arm: scattered about the arm's line by an angle, so the arms fan out to the rim.
Vec2 ArmPoint(const GalaxyTemplate& t, Random& rng, Vec2 core, float r, float spread) {
    float angle = GalaxyGenerator::ArmAngle(t, rng.Range(0, t.arms), r) + spread * Gauss(rng);
    return core + Polar(r, angle);
}

Vec2 SystemPlace(const GalaxyTemplate& t, Random& rng, Vec2 core) {
    // One roll picks the region: with a coreShare of 0.2, below 0.2 is the core, up to 0.28 the
    // scatter, and the rest the arms.
    const float roll = rng.Value();
    // The square root spreads points evenly over the area: a value of 0.25 gives half the radius,
    // which encloses a quarter of the disc.
    if (roll < t.coreShare) return core + Polar(t.coreRadius * std::sqrt(rng.Value()), rng.Value() * kTau);
    // A few stars between the arms, so the gaps are not empty.
    if (roll < t.coreShare + kScatterShare) return core + Polar(t.radius * std::sqrt(rng.Value()), rng.Value() * kTau);
    const float inner = t.coreRadius * 0.7f;
    // Without a square root here, systems crowd towards the core. The clamp needs inner to be no
    // larger than the radius, which holds because the template reader refuses a core as wide as
    // the galaxy.
    float r = std::clamp(inner + (t.radius - inner) * rng.Value() + 0.02f * t.radius * Gauss(rng), inner, t.radius);
    return ArmPoint(t, rng, core, r, t.armSpread);
}

void PlaceSystems(const GalaxyTemplate& t, Random& rng, GalaxyLayout& g) {
    NameMaker names(t, rng);
    const auto& home = t.starClasses.front();
    // Home goes in first: the layout finds it at the front, and later systems are spaced from it.
    // It takes the first class's size but its own colour.
    g.systems.push_back({t.homeName, {0, 0}, home.size, t.homeColour, 0, true});
    for (int i = 1; i < t.systemCount; ++i) {
        for (int tries = 0; tries < GalaxyGenerator::kTriesPerSystem; ++tries) {
            Vec2 p = SystemPlace(t, rng, g.core);
            if (!FarEnough(g, p, t)) continue;
            // Class and name are drawn only once a place is accepted, so failed tries use up no
            // names.
            int c = PickClass(rng, t.starClasses);
            const auto& cls = t.starClasses[size_t(c)];
            g.systems.push_back({names.Next(), p, cls.size * rng.Range(0.8f, 1.2f), cls.colour, c, false});
            break;
        }
    }
}

void PlaceDust(const GalaxyTemplate& t, Random& rng, GalaxyLayout& g) {
    g.dust.reserve(size_t(t.dustCount));
    for (int i = 0; i < t.dustCount; ++i) {
        // Below 0.05 the speck belongs to the core, from there to 0.17 it is haze, and above that
        // it is arm dust.
        const float roll = rng.Value();
        float size = rng.Range(t.dustMinSize, t.dustMaxSize);
        if (roll < kCoreDustShare) {
            float r = t.coreRadius * 1.2f * std::sqrt(rng.Value());
            Color c = t.coreColour;
            // Opacity falls from 0.22 of the core colour's own at the centre to 0.08 at the edge.
            c.a *= 0.08f + 0.14f * (1 - r / (t.coreRadius * 1.2f));
            g.dust.push_back({g.core + Polar(r, rng.Value() * kTau), size, c});
            continue;
        }
        // Most dust hugs the arms; some is a wide faint haze that gives them body.
        const bool haze = roll < kCoreDustShare + kHazeShare;
        float r = t.coreRadius * 0.5f + (t.radius * 1.05f - t.coreRadius * 0.5f) * rng.Value();
        Color c = Pick(rng, t.dustColours);
        // Halfway out the fade is 0.6, so haze keeps 0.03 of its colour's alpha and arm dust
        // 0.132.
        float fade = std::max(0.0f, 1 - 0.8f * r / t.radius);
        c.a *= haze ? 0.05f * fade : 0.06f + 0.12f * fade;
        Vec2 p = ArmPoint(t, rng, g.core, r, t.armSpread * (haze ? 1.6f : 0.9f));
        g.dust.push_back({p, haze ? size * 3 : size, c});
    }
}

// Each system picks its nearest neighbours within reach, but can end up with more lanes when
// others pick it. Storing the smaller index first makes 0 to 3 and 3 to 0 one entry in the set,
// and keeps from below to.
void LinkNeighbours(const GalaxyTemplate& t, GalaxyLayout& g) {
    std::set<std::pair<int, int>> lanes;
    const int n = int(g.systems.size());
    for (int i = 0; i < n; ++i) {
        std::vector<std::pair<float, int>> near;
        for (int j = 0; j < n; ++j) {
            if (j == i) continue;
            float d = (g.systems[size_t(j)].position - g.systems[size_t(i)].position).Length();
            if (d <= t.laneReach) near.push_back({d, j});
        }
        std::sort(near.begin(), near.end());
        for (size_t k = 0; k < near.size() && k < size_t(GalaxyGenerator::kLanesPerSystem); ++k)
            lanes.insert({std::min(i, near[k].second), std::max(i, near[k].second)});
    }
    for (auto [a, b] : lanes) g.lanes.push_back({a, b});
}

}  // namespace

float GalaxyGenerator::ArmAngle(const GalaxyTemplate& t, int arm, float r) {
    const float homeAngle = t.coreDirection * kDeg2Rad + kTau / 2;  // home as seen from the core
    // Takes off the twist gathered at home's distance, so arm 0 passes exactly through home: at r
    // = homeDistance the two twist terms cancel and leave homeAngle.
    const float start = homeAngle - t.armTwist * t.homeDistance / t.radius;
    return start + kTau * float(arm) / float(t.arms) + t.armTwist * r / t.radius;
}

Vec2 GalaxyGenerator::CoreFromHome(const GalaxyTemplate& t) {
    return Polar(t.homeDistance, t.coreDirection * kDeg2Rad);
}

GalaxyLayout GalaxyGenerator::Generate(const GalaxyTemplate& t) {
    GalaxyLayout g;
    g.core = CoreFromHome(t);
    g.coreRadius = t.coreRadius;
    g.coreColour = t.coreColour;
    // The steps below index into these lists and divide by arms and radius. Written as !(radius >
    // 0), the test also catches NaN. The layout returned has a core but no systems, so Home() is
    // null.
    if (t.starClasses.empty() || t.nameStarts.empty() || t.nameEnds.empty() || t.arms < 1 || !(t.radius > 0))
        return g;  // not a readable template: nothing to place
    // Going through 32 bits first stops a negative seed from being sign-extended: -1 becomes
    // 4294967295.
    Random rng(uint64_t(uint32_t(t.seed)));
    PlaceSystems(t, rng, g);
    PlaceDust(t, rng, g);
    LinkNeighbours(t, g);
    return g;
}

}  // namespace drift
