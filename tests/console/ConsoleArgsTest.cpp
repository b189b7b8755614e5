/*
 * Checks how a console command reads its words as numbers, flags and texts, and the messages it
 * gives when it cannot. A line is split by the tokenizer and wrapped in ConsoleArgs, and each
 * value is then asked for by position and name. The name serves only the error text.
 */
#include "console/ConsoleArgs.h"

#include <cmath>

#include <gtest/gtest.h>

#include "console/ConsoleError.h"

namespace drift {
namespace {

// The word cmd stands for the command's name and must come first in each error.
ConsoleArgs Args(const std::string& line) {
    return ConsoleArgs("cmd", ConsoleTokenizer::Split(line));
}

// Gives the error's text, or a phrase that matches no expected message when nothing was thrown.
std::string ErrorOf(const std::function<void()>& fn) {
    try {
        fn();
    } catch (const ConsoleError& e) {
        return e.what();
    }
    return "(no error)";
}

TEST(ConsoleArgs, ReadsNumbersIntsBoolsAndTexts) {
    auto a = Args("1.5 -2e3 NaN -Infinity 7 3.0 true false \"quoted words\" plain 18446744073709551615");
    EXPECT_EQ(a.Number(0, "x"), 1.5);
    EXPECT_EQ(a.Number(1, "x"), -2000);
    // NaN is not equal to itself, so EXPECT_EQ could not check it.
    EXPECT_TRUE(std::isnan(a.Number(2, "x")));
    EXPECT_EQ(a.Number(3, "x"), -INFINITY);
    EXPECT_EQ(a.Int(4, "x"), 7);
    // 3.0 is accepted as an integer because it has no fraction; 1.5 is refused below.
    EXPECT_EQ(a.Int(5, "x"), 3);
    EXPECT_TRUE(a.Bool(6, "x"));
    EXPECT_FALSE(a.Bool(7, "x"));
    EXPECT_EQ(a.Text(8, "x"), "quoted words");
    EXPECT_EQ(a.Text(4, "x"), "7");  // any word reads as text
    EXPECT_EQ(a.Text(9, "x"), "plain");
    // Reading this through a double would round it up to 2 to the power 64, so it needs its own
    // path.
    EXPECT_EQ(a.Unsigned(10, "x"), 18446744073709551615ull);
    // Reading does not use a word up: it can be asked for again.
    EXPECT_EQ(a.Number(0, "x"), 1.5);
}

TEST(ConsoleArgs, ErrorsNameTheCommandTheArgumentAndTheProblem) {
    auto a = Args("soon \"12\" 1.5 3e9 yes 1e999 -1");
    // Positions count from 0 in the calls and from 1 in the messages. Quoted digits stay text,
    // 1e999 is refused instead of becoming infinity, and 3e9 is beyond 2147483647. Position 7 is
    // one past the seven words. The ExpectCount rows cover its four wordings: exact, none, at
    // most, and a range.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { a.Number(0, "seconds"); }, "cmd: argument 1 (seconds): expected a number, got text \"soon\""},
        {[&] { a.Number(1, "amount"); }, "cmd: argument 2 (amount): expected a number, got text \"12\""},
        {[&] { a.Int(2, "index"); }, "cmd: argument 3 (index): expected an integer, got 1.5"},
        {[&] { a.Int(3, "index"); }, "cmd: argument 4 (index): out of the 32-bit range, got 3e9"},
        {[&] { a.Bool(4, "visually"); },
         "cmd: argument 5 (visually): expected true or false, got text \"yes\""},
        {[&] { a.Number(5, "amount"); }, "cmd: argument 6 (amount): expected a number, got text \"1e999\""},
        {[&] { a.Unsigned(6, "seed"); }, "cmd: argument 7 (seed): expected a whole number from 0 to"},
        {[&] { a.Text(7, "path"); }, "cmd: argument 8 (path): missing"},
        {[&] { a.ExpectCount(1, 1, "seconds"); }, "cmd: expected 1 argument (seconds), got 7"},
        {[&] { a.ExpectCount(0, 0, ""); }, "cmd: expected no arguments, got 7"},
        {[&] { a.ExpectCount(0, 2, "a b"); }, "cmd: expected at most 2 arguments (a b), got 7"},
        {[&] { a.ExpectCount(8, 9, ""); }, "cmd: expected 8 to 9 arguments, got 7"},
    };
    // Only the start is compared, so a row may stop early, as the one for the seed does before its
    // upper limit.
    for (const auto& [fn, message] : cases) EXPECT_EQ(ErrorOf(fn).substr(0, message.size()), message);
}

}  // namespace
}  // namespace drift
