/*
 * Checks that a generated galaxy keeps the rules of its template: spacing, the place of home,
 * unique names, short lanes, and the same result for the same seed. Most tests load the shipped
 * template, change a few fields where needed and examine the layout that Generate returns. Two
 * tests go through the GalaxyMap component instead, to see when it generates and what it displays.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>

#include "platform/engine/Random.h"
#include "platform/engine/Scene.h"
#include "ui/GalaxyGenerator.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Text.h"
#include "ui/GalaxyMap.h"

namespace drift {
namespace {

GalaxyTemplate Shipped() { return GalaxyTemplate::LoadFile(std::string(DRIFT_DATA_DIR) + "/galaxy.json"); }

// The smaller angle between two directions, in radians. For 3.1 and -3.1 the plain difference is
// 6.2, but the result is about 0.083, as the two lie on either side of the half turn. Whole extra
// turns are removed by fmod.
float AngleBetween(float a, float b) {
    float d = std::fmod(std::fabs(a - b), 6.2831853f);
    return std::min(d, 6.2831853f - d);
}

TEST(GalaxyGenerator, ShippedGalaxyPlacesEverySystemSpacedOutAroundHome) {
    const GalaxyTemplate t = Shipped();
    const GalaxyLayout g = GalaxyGenerator::Generate(t);
    ASSERT_EQ(int(g.systems.size()), t.systemCount);
    ASSERT_NE(g.Home(), nullptr);
    EXPECT_TRUE(g.Home()->home);
    EXPECT_EQ(g.Home()->name, t.homeName);
    EXPECT_EQ(g.Home()->position, (Vec2{0, 0}));
    EXPECT_EQ(std::count_if(g.systems.begin(), g.systems.end(), [](auto& s) { return s.home; }), 1);
    EXPECT_EQ(int(g.dust.size()), t.dustCount);

    float nearestToHome = 1e9f, closestPair = 1e9f, farthestFromCore = 0;
    // Starts at 1 because home is system 0; home lies at the origin, so a position's length is its
    // distance from home. The inner loop starts at 0 and so measures the spacing to home as well.
    for (size_t i = 1; i < g.systems.size(); ++i) {
        nearestToHome = std::min(nearestToHome, g.systems[i].position.Length());
        farthestFromCore = std::max(farthestFromCore, (g.systems[i].position - g.core).Length());
        for (size_t j = 0; j < i; ++j)
            closestPair = std::min(closestPair, (g.systems[i].position - g.systems[j].position).Length());
        EXPECT_GT(g.systems[i].size, 0);
        EXPECT_LT(g.systems[i].starClass, int(t.starClasses.size()));
    }
    EXPECT_GE(nearestToHome, t.homeClearance);
    EXPECT_GE(closestPair, t.minSpacing);
    EXPECT_LE(farthestFromCore, t.radius * 1.001f);
    // The galaxy reaches well past what the view shows at its widest (550 high, about 310 wide).
    EXPECT_GT(farthestFromCore, 300);
}

TEST(GalaxyGenerator, HomeSitsOnTheFirstArmWithTheCoreWhereTheTemplateSays) {
    const GalaxyTemplate t = Shipped();
    const GalaxyLayout g = GalaxyGenerator::Generate(t);
    EXPECT_NEAR(g.core.Length(), t.homeDistance, 1e-3f);
    // Compared directly, without AngleBetween, so the template's coreDirection has to lie within
    // -180 to 180 degrees, the range atan2 gives. A value of 270 would come back as -90 and fail.
    EXPECT_NEAR(std::atan2(g.core.y, g.core.x), t.coreDirection * kDeg2Rad, 1e-4f);
    Vec2 homeFromCore = g.Home()->position - g.core;
    EXPECT_LT(AngleBetween(std::atan2(homeFromCore.y, homeFromCore.x), GalaxyGenerator::ArmAngle(t, 0, t.homeDistance)),
              1e-4f);
}

TEST(GalaxyGenerator, NamesAreUniqueWithoutCaseAndNeverTheHomes) {
    GalaxyTemplate t = Shipped();
    // Few parts for many systems: the short names run out and numbered ones take over.
    t.nameStarts = {"ka"};
    t.nameMiddles = {};
    t.middleChance = 0;
    t.nameEnds = {"ra", "RA", "lo"};
    t.nameSuffixes = {};
    t.suffixChance = 0;
    t.homeName = "Kara";
    t.systemCount = 60;
    const GalaxyLayout g = GalaxyGenerator::Generate(t);
    std::set<std::string> seen;
    for (const auto& s : g.systems) {
        std::string key = s.name;
        // The cast is needed because toupper is undefined for negative char values.
        for (char& c : key) c = char(std::toupper(static_cast<unsigned char>(c)));
        EXPECT_TRUE(seen.insert(key).second) << "repeated " << s.name;
        EXPECT_FALSE(s.name.empty());
    }
    EXPECT_TRUE(seen.count("KALO"));
}

TEST(GalaxyGenerator, SameTemplateSameGalaxyAndTheScenesRandomSourceUntouched) {
    const GalaxyTemplate t = Shipped();
    Scene looked(5), untouched(5);
    GalaxyMap* map = nullptr;
    looked.Build([&] {
        map = looked.CreateObject("GalaxyView")->AddComponent<GalaxyMap>();
        map->content = t;
    });
    ASSERT_TRUE(map->generated()) << "generated when it wakes";
    const GalaxyLayout again = GalaxyGenerator::Generate(t);
    ASSERT_EQ(map->layout().systems.size(), again.systems.size());
    for (size_t i = 0; i < again.systems.size(); ++i) {
        EXPECT_EQ(map->layout().systems[i].name, again.systems[i].name);
        EXPECT_EQ(map->layout().systems[i].position, again.systems[i].position);
    }
    // Both scenes began with seed 5. Had the map drawn from its scene's random source, the next
    // number would differ between them.
    EXPECT_EQ(looked.random().Range(0, 1 << 30), untouched.random().Range(0, 1 << 30));

    GalaxyTemplate other = t;
    other.seed = t.seed + 1;
    // System 1 is compared because home sits at the origin whatever the seed.
    EXPECT_NE(GalaxyGenerator::Generate(other).systems[1].position, again.systems[1].position);
}

TEST(GalaxyGenerator, ACrowdedTemplateGivesFewerSystemsInsteadOfHanging) {
    GalaxyTemplate t = Shipped();
    t.systemCount = 2000;
    t.minSpacing = 60;
    const GalaxyLayout g = GalaxyGenerator::Generate(t);
    EXPECT_LT(g.systems.size(), 2000u);
    // The lower limit catches a generator that gives up after the first few failed placements.
    EXPECT_GE(g.systems.size(), 10u);
}

TEST(GalaxyGenerator, LanesJoinNearNeighboursOnly) {
    const GalaxyTemplate t = Shipped();
    const GalaxyLayout g = GalaxyGenerator::Generate(t);
    ASSERT_FALSE(g.lanes.empty());
    std::set<std::pair<int, int>> unique;
    for (const auto& lane : g.lanes) {
        // With the smaller index first, a pair has only one spelling, so the set finds repeats; a
        // lane from a system to itself fails here too.
        ASSERT_LT(lane.from, lane.to);
        ASSERT_LT(lane.to, int(g.systems.size()));
        EXPECT_LE((g.systems[size_t(lane.from)].position - g.systems[size_t(lane.to)].position).Length(), t.laneReach);
        EXPECT_TRUE(unique.insert({lane.from, lane.to}).second);
    }
}

TEST(GalaxyMap, TellsHowManySystemsItPlaced) {
    Scene scene;
    GalaxyMap* map = nullptr;
    Text* count = nullptr;
    scene.Build([&] {
        GameObject* g = scene.CreateObject("GalaxyView");
        // Switched off before the component is added, so the map does not wake during the build
        // and generation waits for SetActive.
        g->SetActive(false);
        map = g->AddComponent<GalaxyMap>();
        map->content = Shipped();
        map->content.systemCount = 40;
        count = scene.CreateObject("Count")->AddComponent<Text>();
        map->countText = count;
    });
    EXPECT_FALSE(map->generated()) << "nothing to pay for until the view is first shown";
    map->gameObject().SetActive(true);
    ASSERT_TRUE(map->generated());
    // The text gives the number of systems placed, which can be lower than the 40 asked for.
    EXPECT_EQ(count->text, std::to_string(map->layout().systems.size()) + " " + map->content.countLabel);
}

}  // namespace
}  // namespace drift
