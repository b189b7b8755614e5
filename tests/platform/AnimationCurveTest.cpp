#include <gtest/gtest.h>

#include "platform/engine/AnimationCurve.h"

namespace drift {
namespace {

TEST(AnimationCurve, DefaultEasesInAndOutBetweenZeroAndOneAndHoldsItsEnds) {
    AnimationCurve c;
    EXPECT_FLOAT_EQ(c.Evaluate(0), 0);
    EXPECT_FLOAT_EQ(c.Evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(c.Evaluate(1), 1);
    EXPECT_LT(c.Evaluate(0.1f), 0.1f);  // slow start
    EXPECT_GT(c.Evaluate(0.9f), 0.9f);  // slow finish
    EXPECT_FLOAT_EQ(c.Evaluate(-3), 0);
    EXPECT_FLOAT_EQ(c.Evaluate(7), 1);
}

TEST(AnimationCurve, HermitePiecesFollowTheKeysAndTheirSlopes) {
    AnimationCurve linear = AnimationCurve::Linear(0, 2, 4, 10);
    EXPECT_FLOAT_EQ(linear.Evaluate(1), 4);
    EXPECT_FLOAT_EQ(linear.Evaluate(3), 8);

    // Keys given out of order are sorted; the middle key is hit exactly.
    AnimationCurve bump({{2, 0, 0, 0}, {0, 0, 0, 0}, {1, 5, 0, 0}});
    EXPECT_FLOAT_EQ(bump.Evaluate(1), 5);
    EXPECT_FLOAT_EQ(bump.Evaluate(0.5f), 2.5f);
    EXPECT_FLOAT_EQ(bump.Evaluate(2), 0);
    EXPECT_FLOAT_EQ(AnimationCurve(std::vector<Keyframe>{}).Evaluate(0.5f), 0);
}

}  // namespace
}  // namespace drift
