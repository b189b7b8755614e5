// Rounded corners: as few segments as keep each chord within 0.3 px of the arc, within the fan's 3..10.
#include <gtest/gtest.h>

#include <cmath>

#include "frontend/Shapes.h"

namespace drift {
namespace {

float ChordError(float radius, int segments) { return radius * (1 - std::cos(1.5707963f / float(segments) / 2)); }

TEST(Shapes, CornerSegmentsKeepTheArcWithinAThirdOfAPixel) {
    struct Case {
        float radius;
        int segments;
    };
    // The counts that a 0.3 px tolerance gives, where the old rule (radius / 2 + 2) gave 3, 4, 6, 10, 10.
    const Case cases[] = {{1, 3}, {4, 3}, {9, 4}, {18, 5}, {60, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.radius);
        const int n = shapes::CornerSegments(c.radius);
        EXPECT_EQ(n, c.segments);
        EXPECT_LE(ChordError(c.radius, n), 0.3f);
        if (n > 3) {
            EXPECT_GT(ChordError(c.radius, n - 1), 0.3f);  // one fewer would stray too far
        }
    }
    EXPECT_EQ(shapes::CornerSegments(0), 3);
    EXPECT_EQ(shapes::CornerSegments(500), 10);  // large corners keep the fan's old ceiling
}

}  // namespace
}  // namespace drift
