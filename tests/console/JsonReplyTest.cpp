/*
 * Checks the text of console replies as exact strings, since the key order, the number format and
 * the one-line form are all part of what is promised. Values JSON cannot hold, such as NaN or
 * broken UTF-8, must still give a line that parses.
 */
#include "console/JsonReply.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace drift {
namespace {

using nlohmann::json;

TEST(JsonReply, PrintsOneLineWithOkFirst) {
    json reply = JsonReply::Ok({{"alpha", 1}, {"nested", {{"k", "a\nb"}}}});
    std::string line = JsonReply::Line(reply);
    // "alpha" sorts before "ok", so ok comes first by the reply's own rule and not by key order.
    EXPECT_EQ(line, R"({"ok":true,"alpha":1,"nested":{"k":"a\nb"}})");
    EXPECT_EQ(JsonReply::Line(JsonReply::Error("step: bad")), R"({"ok":false,"error":"step: bad"})");
}

TEST(JsonReply, DoublesRoundTripExactly) {
    const double values[] = {0.1, 1.0 / 3.0, 1e308, 5e-324, -123456.789012345678, 2.5e15, 9007199254740993.0};
    for (double v : values) {
        std::string line = JsonReply::Line(JsonReply::Ok({{"v", v}}));
        EXPECT_EQ(json::parse(line)["v"].get<double>(), v) << line;
    }
    EXPECT_EQ(JsonReply::Line(JsonReply::Ok({{"v", 0.1}})), R"({"ok":true,"v":0.1})");
}

TEST(JsonReply, NonFiniteNumbersPrintAsTheirNames) {
    json reply = JsonReply::Ok({{"n", std::nan("")},
                                {"list", {INFINITY, -INFINITY, 2.0}},
                                {"inner", {{"x", std::numeric_limits<double>::quiet_NaN()}}}});
    EXPECT_EQ(JsonReply::Line(reply),
              R"({"ok":true,"inner":{"x":"NaN"},"list":["Infinity","-Infinity",2.0],"n":"NaN"})");
}

TEST(JsonReply, FloatsPrintByTheirShortestText) {
    // Widened to double first, 0.1f would print as 0.10000000149011612.
    EXPECT_EQ(JsonReply::Number(0.1f).dump(), "0.1");
    EXPECT_EQ(JsonReply::Number(-3.25f).dump(), "-3.25");
    EXPECT_EQ(JsonReply::Number(float(NAN)), "NaN");
}

TEST(JsonReply, InvalidUtf8IsReplacedNotThrown) {
    std::string bad = "name \xff\xfe";
    std::string line = JsonReply::Line(JsonReply::Error(bad));
    EXPECT_NE(line.find("name \xEF\xBF\xBD"), std::string::npos);  // U+FFFD
    EXPECT_NO_THROW(json::parse(line));
}

}  // namespace
}  // namespace drift
