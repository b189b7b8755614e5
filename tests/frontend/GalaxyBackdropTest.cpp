/*
 * Bakes a galaxy of one core and one dust glow into a 128 by 128 picture, then reads pixels back
 * at world positions to check the rect, the colours and the clear parts.
 */
#include <gtest/gtest.h>

#include "frontend/GalaxyBackdrop.h"

namespace drift {
namespace {

uint32_t AlphaOf(uint32_t argb) { return argb >> 24; }

TEST(GalaxyBackdrop, BakesEveryGlowInsideItsRectAndLeavesTheRestClear) {
    GalaxyLayout g;
    g.core = {100, 50};
    g.coreRadius = 10;
    g.coreColour = {1, 0.9f, 0.7f, 1};
    g.dust.push_back({{160, 50}, 8, {0.2f, 0.4f, 1, 0.5f}});  // the farthest glow: 60 out, 8 across
    const GalaxyBackdrop::Pixels p = GalaxyBackdrop::Bake(g, 128);
    ASSERT_EQ(p.argb.size(), 128u * 128u);
    // The rect reaches the farthest glow's edge on every side of the core.
    EXPECT_FLOAT_EQ(p.max.x, 168);
    // The reach is 60 + 8 = 68 from the core at x 100, giving 32 to 168 though nothing glows on
    // the left.
    EXPECT_FLOAT_EQ(p.min.x, 32);
    EXPECT_FLOAT_EQ(p.max.y - p.min.y, p.max.x - p.min.x);

    auto at = [&](Vec2 world) {
        int x = int((world.x - p.min.x) / (p.max.x - p.min.x) * 128);
        // Rows run down while world y runs up, so y counts from the top: 118 - 50 = 68 of 136 is
        // row 64.
        int y = int((p.max.y - world.y) / (p.max.y - p.min.y) * 128);
        return p.argb[size_t(y) * 128 + size_t(x)];
    };
    const uint32_t dust = at({160, 50}), core = at({100, 50}), empty = at({100, 110});
    EXPECT_GT(AlphaOf(dust), 40u);
    EXPECT_GT((dust & 0xFF), (dust >> 16 & 0xFF)) << "the dust's own blue";
    EXPECT_GT(AlphaOf(core), 200u) << "the core's heart is nearly solid";
    EXPECT_EQ(AlphaOf(empty), 0u);
    EXPECT_EQ(AlphaOf(p.argb.front()), 0u);
}

}  // namespace
}  // namespace drift
