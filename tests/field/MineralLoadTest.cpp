#include <gtest/gtest.h>

#include "field/MineralLoad.h"

namespace drift {
namespace {

using Amounts = MineralLoad::Amounts;

TEST(MineralLoad, RarestFillsFirstAndTheRestIsLost) {
    MineralLoad nearlyFull(10);
    nearlyFull.AddMinerals(9, 0, 0, 0, 0);
    nearlyFull.AddMinerals(5, 0, 0, 0, 1);
    EXPECT_EQ(nearlyFull.GetLoad(), (Amounts{9, 0, 0, 0, 1}));
    EXPECT_TRUE(nearlyFull.Full());

    MineralLoad empty(10);
    empty.AddMinerals(8, 4, 0, 0, 0);
    EXPECT_EQ(empty.GetLoad(), (Amounts{6, 4, 0, 0, 0}));

    MineralLoad cutInMiddle(10);
    cutInMiddle.AddMinerals(Amounts{3, 3, 3, 3, 3});
    EXPECT_EQ(cutInMiddle.GetLoad(), (Amounts{0, 1, 3, 3, 3}));

    empty.AddMinerals(0, 0, 0, 0, 5);  // a full hold takes nothing
    EXPECT_EQ(empty.legendaryMinerals, 0);
}

// 8 - (8.3 - 8) + 0.3 rounds to an ulp under 8: the cut must still leave the hold full, or the ship
// filling it never turns home.
TEST(MineralLoad, CutHoldReadsFullDespiteRounding) {
    MineralLoad hold(8);
    hold.AddMinerals(8, 0.3, 0, 0, 0);
    EXPECT_TRUE(hold.Full());
    EXPECT_NEAR(hold.commonMinerals, 7.7, 1e-12);

    // Filled a frame at a time with a two-tier mix, as a mining ship does.
    for (double common : {0.651592972722763, 0.38120423768821243, 0.5, 0.9}) {
        MineralLoad frames(8);
        int n = 0;
        while (!frames.Full() && n < 1000) {
            frames.AddMinerals(common / 60, (1 - common) / 60, 0, 0, 0);
            ++n;
        }
        EXPECT_TRUE(frames.Full()) << common;
        EXPECT_LE(n, 481) << common;
        EXPECT_NEAR(frames.TotalMinerals(), 8, 1e-12) << common;
    }
}

TEST(MineralLoad, RemoveNeverGoesBelowZero) {
    MineralLoad hold(20);
    hold.AddMinerals(4, 2, 1, 0, 0);
    hold.Remove({1, 5, 0.5, 1, 0});
    EXPECT_EQ(hold.GetLoad(), (Amounts{3, 0, 0.5, 0, 0}));
    hold.Reset();
    EXPECT_TRUE(hold.Empty());
}

TEST(MineralLoad, CompositionAndPortions) {
    MineralLoad hold(10);
    EXPECT_EQ(hold.DetermineComposition(), (Amounts{}));
    EXPECT_EQ(hold.GetFloatComposition(), (std::array<float, 5>{}));
    hold.AddMinerals(3, 1, 0, 0, 0);
    EXPECT_EQ(hold.DetermineComposition(), (Amounts{0.75, 0.25, 0, 0, 0}));
    EXPECT_EQ(hold.GetFloatComposition(), (std::array<float, 5>{0.3f, 0.1f, 0, 0, 0}));
    EXPECT_EQ(hold.GetPercentOfCapacity(0.1), (Amounts{0.75, 0.25, 0, 0, 0}));
    EXPECT_EQ(hold.GetPercentOfCapacity(3), (Amounts{7.5, 2.5, 0, 0, 0}));  // capped at one capacity
}

TEST(MineralLoad, OverflowReportsTheExcess) {
    MineralLoad hold(10);
    hold.AddMinerals(4, 0, 0, 0, 0);
    double by = -1;
    EXPECT_FALSE(hold.Overflow(by));
    EXPECT_EQ(by, 0);
    hold.SetCapacity(3);  // shrunk under its load
    EXPECT_TRUE(hold.Overflow(by));
    EXPECT_EQ(by, 1);
    EXPECT_TRUE(hold.Full());
}

}  // namespace
}  // namespace drift
