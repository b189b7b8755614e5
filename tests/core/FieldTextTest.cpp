#include <gtest/gtest.h>

#include "core/FieldText.h"

namespace drift {
namespace {

// Saved record fields: a whole number with an optional sign and blanks around it, nothing else.
TEST(FieldText, IntegersParseOnlyWhenTheWholeFieldIsOne) {
    const std::pair<const char*, int> good[] = {{"7", 7}, {" 7 ", 7}, {"+4", 4}, {"-3", -3}, {"\t12\r\n", 12},
                                                {"\n5", 5}};
    for (auto [text, value] : good) {
        int out = 0;
        EXPECT_TRUE(FieldText::TryParseInt(text, out)) << text;
        EXPECT_EQ(out, value) << text;
    }
    for (const char* text : {"", " ", "+", "+-5", "-+5", "4x", "1.5", "99999999999", "5 5"}) {
        int out = 42;
        EXPECT_FALSE(FieldText::TryParseInt(text, out)) << text;
        EXPECT_EQ(out, 42) << text;
        EXPECT_EQ(FieldText::IntOrZero(text), 0) << text;
    }
    double d = 0;
    EXPECT_FALSE(FieldText::TryParseDouble("+-1.5", d));
    EXPECT_TRUE(FieldText::TryParseDouble(" +1.5 ", d));
    EXPECT_DOUBLE_EQ(d, 1.5);
}

}  // namespace
}  // namespace drift
