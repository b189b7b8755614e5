/*
 * Checks that a ship's count, level and bought total go to comma-separated text and back in that
 * order, that unreadable fields become zero, and that too few fields throw.
 */
#include <gtest/gtest.h>

#include "fleet/ShipRecord.h"
#include "platform/services/SaveStore.h"

namespace drift {
namespace {

TEST(ShipRecord, WritesStockLevelBoughtAndReadsThemBack) {
    Ship s;
    s.currentCount = 3;
    s.shipLevel = 12;
    s.totalPurchased = 5;
    EXPECT_EQ(ShipRecord::Write(s), "3, 12, 5");
    Ship back;
    ShipRecord::Read(back, ShipRecord::Write(s), "w0s0");
    EXPECT_EQ(back.currentCount, 3);
    EXPECT_EQ(back.shipLevel, 12);
    EXPECT_EQ(back.totalPurchased, 5);
}

TEST(ShipRecord, FieldsThatAreNotIntegersReadAsZero) {
    struct Case {
        const char* text;
        int count, level, bought;
    };
    // Spaces and one sign are accepted, but 2.5 gives 0 rather than 2, and 9999999999, too big for
    // a 32-bit int, gives 0 rather than a clamped value. A fourth field is ignored.
    const Case cases[] = {{"3, x, 5", 3, 0, 5},       {" 7 ,-1,  2 ", 7, -1, 2}, {"1,2.5,3", 1, 0, 3},
                          {"1,,3", 1, 0, 3},          {"+4,9999999999,1", 4, 0, 1}, {"1,2,3,junk", 1, 2, 3},
                          {"1,+-2,3", 1, 0, 3}};
    for (const auto& c : cases) {
        Ship s;
        ShipRecord::Read(s, c.text, "w0s1");
        EXPECT_EQ(s.currentCount, c.count) << c.text;
        EXPECT_EQ(s.shipLevel, c.level) << c.text;
        EXPECT_EQ(s.totalPurchased, c.bought) << c.text;
    }
}

TEST(ShipRecord, FewerThanThreeFieldsFailsNamingTheTagAndKeepsTheShip) {
    Ship s;
    // The text holds level 12, so still finding 4 afterwards shows the level was not stored before
    // the throw.
    s.shipLevel = 4;
    try {
        ShipRecord::Read(s, "3, 12", "w0s2");
        FAIL() << "expected an error";
    } catch (const SaveFormatError& e) {
        EXPECT_NE(std::string(e.what()).find("w0s2"), std::string::npos);
    }
    EXPECT_EQ(s.shipLevel, 4);
}

}  // namespace
}  // namespace drift
