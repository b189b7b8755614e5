/*
 * Checks the lookups that turn a tier into a name, a gold value and a colour, and what they give
 * for a tier outside the five known ones: the common entry in each case. The worth of a set of
 * amounts is compared with sums worked by hand, and colours are read from JSON given in the test,
 * once whole and once with keys missing.
 */
#include <gtest/gtest.h>

#include "core/ColourHelper.h"
#include "core/TierHelper.h"
#include "platform/content/ContentReader.h"
#include "platform/engine/Scene.h"

namespace drift {
namespace {

TEST(TierHelper, NamesAndValuesWithOutOfRangeFallbacks) {
    Scene scene;
    struct Case {
        int tier;
        const char* name;
        double value;
    } cases[] = {{0, "COMMON", 1},  {1, "UNCOMMON", 4},   {2, "RARE", 16}, {3, "EPIC", 64},
                 {4, "LEGENDARY", 256}, {5, "COMMON", 1}, {-1, "COMMON", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tier);
        EXPECT_EQ(TierHelper::GetName(static_cast<Tier>(c.tier)), c.name);
        EXPECT_EQ(TierHelper::GetValue(c.tier), c.value);
    }
    // Tiers 5 and -1 log one line each from GetName; GetValue falls back without adding to this
    // count.
    EXPECT_EQ(scene.log().Count("Failed to get tier name"), 2u);
}

// Every gold sum over tiers (cargo paid, a rock's worth, mining estimates) is this one sum.
TEST(TierHelper, WorthAddsEachTiersAmountAtItsValue) {
    // 1 + 4 + 16 + 64 + 256 = 341. Below, 2.5 at 256 each is 640, so part amounts are not rounded.
    EXPECT_EQ(TierHelper::Worth({1, 1, 1, 1, 1}), 341);
    EXPECT_EQ(TierHelper::Worth({0, 0, 0, 0, 2.5}), 640);
    EXPECT_EQ(TierHelper::Worth({10, 0.5, 0, 0.25, 0}), 10 + 2 + 16);
    EXPECT_EQ(TierHelper::Worth({}), 0);
}

TEST(ColourHelper, LoadsFiveColoursAndFallsBackToCommon) {
    Scene scene;
    ColourHelper* helper = scene.CreateObject("Colours")->AddComponent<ColourHelper>();
    EXPECT_EQ(ColourHelper::Instance(), helper);
    helper->LoadColours(nlohmann::json::parse(
                            R"({"common":"#000000","uncommon":"#ff0000","rare":"#00ff00","epic":"#0000ff",
                                "legendary":"#ffffff"})"),
                        "data/tierColours.json");
    EXPECT_EQ(helper->GetTierColour(Tier::Rare), (Color{0, 1, 0, 1}));
    EXPECT_EQ(helper->GetTierColour(Tier::Legendary), (Color{1, 1, 1, 1}));
    EXPECT_EQ(helper->GetTierColour(static_cast<Tier>(9)), (Color{0, 0, 0, 1}));

    try {
        // Only common is given, so the error names the file and uncommon, the next key in tier
        // order.
        helper->LoadColours(nlohmann::json::parse(R"({"common":"#000000"})"), "data/tierColours.json");
        FAIL() << "expected an error";
    } catch (const ContentError& e) {
        EXPECT_STREQ(e.what(), "data/tierColours.json: /uncommon: missing");
    }
}

}  // namespace
}  // namespace drift
