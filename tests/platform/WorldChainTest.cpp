// A chain taken of an object must map points as the object's own walks up the parents do, to the bit,
// for every kind of level (moved only, by +0 and -0 too, turned, scaled, scaled by 0), and must tell
// when a level has changed since.
#include "platform/engine/WorldChain.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

namespace drift::test {
namespace {

struct LevelShape {
    Vec3 position;
    float rotation;
    Vec3 scale;
};

struct ChainCase {
    std::string name;
    std::vector<LevelShape> levels;  // from the root down; the chain is taken of the last
};

// Compared as bits because == takes -0 and +0 for equal and a NaN for unequal to itself.
uint32_t Bits(float v) { return std::bit_cast<uint32_t>(v); }

void ExpectSameBits(Vec3 a, Vec3 b, const std::string& what) {
    EXPECT_EQ(Bits(a.x), Bits(b.x)) << what << " x: " << a.x << " against " << b.x;
    EXPECT_EQ(Bits(a.y), Bits(b.y)) << what << " y: " << a.y << " against " << b.y;
    EXPECT_EQ(Bits(a.z), Bits(b.z)) << what << " z: " << a.z << " against " << b.z;
}

// Builds one straight line of objects, each the child of the one before, and returns the deepest.
// With no levels it returns null.
GameObject* Build(Scene& scene, const ChainCase& c) {
    GameObject* g = nullptr;
    for (size_t i = 0; i < c.levels.size(); ++i) {
        g = g ? g->CreateChild("L" + std::to_string(i)) : scene.CreateObject("L0");
        g->localPosition = c.levels[i].position;
        g->localRotation = c.levels[i].rotation;
        g->localScale = c.levels[i].scale;
    }
    return g;
}

constexpr float kNegZero = -0.0f;
const Vec3 kOne{1, 1, 1};

// The first five cases only move, the rest turn or scale some level. Zeros of both signs matter
// because -0 + +0 is +0 while -0 + -0 stays -0: a level at +0 changes the bits of a point at -0,
// so it cannot simply be left out.
const std::vector<ChainCase> kChains = {
    {"a ship's outpost: folders at +0 around one moved rock",
     {{{0, 0, 0}, 0, kOne}, {{0, 0, 0}, 0, kOne}, {{4.4f, 1.08f, 0}, 0, kOne}, {{0, 0, 0}, 0, kOne}, {{0, 0, 0}, 0, kOne}}},
    {"levels at -0 and +0 mixed", {{{kNegZero, 0, kNegZero}, 0, kOne}, {{0, kNegZero, 0}, 0, kOne}, {{kNegZero, kNegZero, kNegZero}, 0, kOne}}},
    {"one level at -0 only", {{{kNegZero, kNegZero, kNegZero}, 0, kOne}}},
    {"one level at +0 only", {{{0, 0, 0}, 0, kOne}}},
    {"moves that cancel", {{{3.5f, -2, 1}, 0, kOne}, {{-3.5f, 2, -1}, 0, kOne}, {{0, 0, 0}, 0, kOne}}},
    {"a turned level", {{{1, 2, 0}, 0, kOne}, {{0, 0, 0}, 37.5f, kOne}, {{0.25f, 0, 0}, 0, kOne}}},
    {"a scaled level", {{{1, 2, 0}, 0, kOne}, {{0, 0, 0}, 0, {0.15f, 0.15f, 1}}, {{0, 0, 0}, 0, kOne}}},
    {"turned, scaled and moved, unevenly", {{{-7, 3, 2}, -120, {2, 0.5f, 1}}, {{0.1f, -0.3f, 0}, 90, {1, 1, 3}}, {{2, 2, 2}, 10, {0.15f, 0.15f, 1}}}},
    {"a level scaled by 0", {{{1, 1, 1}, 0, {0, 1, 1}}, {{2, 0, 0}, 15, kOne}}},
    {"a turn of -0 degrees", {{{1, 0, 0}, kNegZero, kOne}}},
};

// Besides plain points these hold zeros of both signs, magnitudes far apart, where the order of
// additions shows in the rounding, and infinities, which become NaN when multiplied by 0.
const std::vector<Vec3> kPoints = {
    {0, 0, 0},       {kNegZero, kNegZero, kNegZero}, {kNegZero, 0, kNegZero}, {1, 2, 3},
    {-4.4f, -1.08f, 0}, {-0.75f, 0.3f, 1},           {1e-30f, -1e-30f, 1e30f}, {123456.7f, -0.001f, -5},
    {std::numeric_limits<float>::infinity(), 1, -std::numeric_limits<float>::infinity()},
};

TEST(WorldChain, MapsEveryPointAsTheWalksUpTheParentsDo) {
    for (const ChainCase& c : kChains) {
        Scene scene(1);
        GameObject* g = Build(scene, c);
        WorldChain chain;
        // An assertion, since the reads below mean something only on a chain that was taken.
        ASSERT_TRUE(chain.Take(*g)) << c.name;
        EXPECT_EQ(Bits(chain.WorldRotation()), Bits(g->WorldRotation())) << c.name;
        for (const Vec3& p : kPoints) {
            ExpectSameBits(chain.TransformPoint(p), g->TransformPoint(p), c.name + ", to the world");
            // The inverse is compared with the object's own inverse, not with the starting point,
            // so rounding and the level scaled by 0 need no special treatment.
            ExpectSameBits(chain.InverseTransformPoint(p), g->InverseTransformPoint(p), c.name + ", from the world");
        }
    }
}

TEST(WorldChain, StillMatchesUntilALevelChangesOrMoves) {
    const std::vector<std::pair<std::string, std::function<void(GameObject& root, GameObject& middle, GameObject& leaf)>>> changes = {
        {"the leaf moved", [](GameObject&, GameObject&, GameObject& l) { l.localPosition.x += 1; }},
        {"the root moved", [](GameObject& r, GameObject&, GameObject&) { r.localPosition.y = 5; }},
        {"a +0 made -0", [](GameObject&, GameObject& m, GameObject&) { m.localPosition.z = -0.0f; }},
        {"the middle turned", [](GameObject&, GameObject& m, GameObject&) { m.localRotation = 1; }},
        {"the root scaled", [](GameObject& r, GameObject&, GameObject&) { r.localScale.y = 2; }},
        {"the middle became a root", [](GameObject&, GameObject& m, GameObject&) { m.SetParent(nullptr); }},
        {"the leaf moved to the root", [](GameObject& r, GameObject&, GameObject& l) { l.SetParent(&r); }},
    };
    for (const auto& [what, change] : changes) {
        Scene scene(1);
        GameObject* root = scene.CreateObject("Root");
        GameObject* middle = root->CreateChild("Middle");
        GameObject* leaf = middle->CreateChild("Leaf");
        root->localPosition = {1, 2, 0};
        WorldChain chain;
        // A chain that was never taken must answer false, so a caller can use this one check to
        // decide when to take it.
        EXPECT_FALSE(chain.StillMatches()) << "nothing taken yet";
        ASSERT_TRUE(chain.Take(*leaf));
        EXPECT_TRUE(chain.StillMatches()) << what;
        change(*root, *middle, *leaf);
        EXPECT_FALSE(chain.StillMatches()) << what;
        // Taking again replaces the old levels, also when their number has changed, as after the
        // reparenting cases.
        ASSERT_TRUE(chain.Take(*leaf));
        EXPECT_TRUE(chain.StillMatches()) << what << ", taken again";
        ExpectSameBits(chain.TransformPoint({3, 4, 5}), leaf->TransformPoint({3, 4, 5}), what + ", taken again");
    }
}

TEST(WorldChain, RefusesAChainDeeperThanItsLevels) {
    Scene scene(1);
    GameObject* g = scene.CreateObject("L0");
    // L0 and kMaxLevels descendants make one level more than a chain holds.
    for (int i = 1; i <= WorldChain::kMaxLevels; ++i) g = g->CreateChild("L" + std::to_string(i));
    WorldChain chain;
    EXPECT_FALSE(chain.Take(*g));
    // A refused Take leaves the chain untaken, not filled with part of the levels.
    EXPECT_FALSE(chain.Taken());
    // The parent is exactly kMaxLevels deep, the largest depth accepted, and the earlier refusal
    // does not stop the same chain from being used.
    EXPECT_TRUE(chain.Take(*g->parent()));
}

}  // namespace
}  // namespace drift::test
