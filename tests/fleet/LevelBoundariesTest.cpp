/*
 * Checks how the default level boundaries split the levels: how many are reached, which comes
 * next, and how far a level has got between two of them.
 */
#include <gtest/gtest.h>

#include "fleet/LevelBoundaries.h"

namespace drift {
namespace {

TEST(LevelBoundaries, CountsNextAndMilestonesAroundTheDefaults) {
    LevelBoundaries b;
    struct Case {
        int level, reached, next;
        bool milestone;
    };
    // A boundary counts as reached at its own level, so 8 still has 9 ahead while 9 already aims
    // at 49.
    const Case cases[] = {{-1, 0, 9, false},  {0, 0, 9, false},     {8, 0, 9, false},
                          {9, 1, 49, true},   {48, 1, 49, false},   {49, 2, 99, true},
                          {98, 2, 99, false}, {999999, 12, LevelBoundaries::kNone, true},
                          {2000000, 12, LevelBoundaries::kNone, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(b.Reached(c.level), c.reached) << c.level;
        EXPECT_EQ(b.Next(c.level), c.next) << c.level;
        EXPECT_EQ(b.IsMilestone(c.level), c.milestone) << c.level;
    }
}

TEST(LevelBoundaries, ProgressRunsFromLastReachedToNext) {
    LevelBoundaries b;
    EXPECT_FLOAT_EQ(b.Progress(0), 0.0f);
    EXPECT_FLOAT_EQ(b.Progress(9), 0.0f);
    // (30 - 9) / (49 - 9) = 21 / 40.
    EXPECT_FLOAT_EQ(b.Progress(30), 0.525f);
    EXPECT_FLOAT_EQ(b.Progress(4), 4.0f / 9.0f);
    // Past the last boundary the target is the largest level, so progress barely moves.
    EXPECT_LT(b.Progress(1000000), 0.001f);
}

}  // namespace
}  // namespace drift
