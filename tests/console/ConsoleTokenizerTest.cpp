/*
 * Checks how a console line is split into words, each with its text and whether it stood in
 * quotes, and how malformed quotes are refused. One table holds lines that split well, the other
 * lines that must throw a ConsoleError whose message names the column.
 */
#include "console/ConsoleTokenizer.h"

#include <gtest/gtest.h>

#include "console/ConsoleError.h"

namespace drift {
namespace {

struct SplitCase {
    std::string line;
    // The flag tells the text "12" from the number 12, and an empty quoted text is still a word.
    std::vector<std::pair<std::string, bool>> words;  // text, quoted
};

TEST(ConsoleTokenizer, SplitsWordsAndQuotedTexts) {
    const SplitCase cases[] = {
        {"", {}},
        {"   \t ", {}},
        {"step 1.5", {{"step", false}, {"1.5", false}}},
        {"  call\tA.B  -3  ", {{"call", false}, {"A.B", false}, {"-3", false}}},
        {"ui \"Canvas/Shop Window/Title\"", {{"ui", false}, {"Canvas/Shop Window/Title", true}}},
        {"x \"\"", {{"x", false}, {"", true}}},
        {R"(x "say \"hi\"")", {{"x", false}, {"say \"hi\"", true}}},
        {R"(x "back\\slash")", {{"x", false}, {"back\\slash", true}}},
        {R"(x "12" true)", {{"x", false}, {"12", true}, {"true", false}}},
        {"x a\\b", {{"x", false}, {"a\\b", false}}},  // backslashes mean nothing outside quotes
    };
    for (const auto& c : cases) {
        auto words = ConsoleTokenizer::Split(c.line);
        // Ends the test before the loop could index past a shorter list.
        ASSERT_EQ(words.size(), c.words.size()) << c.line;
        for (size_t i = 0; i < words.size(); ++i) {
            EXPECT_EQ(words[i].text, c.words[i].first) << c.line;
            EXPECT_EQ(words[i].quoted, c.words[i].second) << c.line;
        }
    }
}

TEST(ConsoleTokenizer, RefusesMalformedQuotesNamingTheColumn) {
    // Columns count from 1: in ui "a\nb" the quote is column 4 and the backslash column 6. The NUL
    // is appended as a char, since a literal would end at it.
    const std::pair<std::string, std::string> cases[] = {
        {"ui \"Canvas/Shop", "unterminated quote opened at column 4"},
        {R"(ui "ends with escape\)", "unterminated quote opened at column 4"},
        {R"(ui "a\nb")", "unknown escape \\n at column 6"},
        // A control byte after the backslash is named by its code: a NUL would end the message there.
        {std::string("ui \"a\\") + '\0' + "b\"", "unknown escape \\ and byte 0x00 at column 6"},
        {"ui ab\"c\"", "a quote inside a word at column 6"},
        {"ui \"a\"b", "text right after a closing quote at column 7"},
    };
    for (const auto& [line, message] : cases) {
        try {
            ConsoleTokenizer::Split(line);
            // Without this a line that is wrongly accepted would pass unnoticed.
            ADD_FAILURE() << "accepted " << line;
        } catch (const ConsoleError& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << line << " -> " << e.what();
        }
    }
}

}  // namespace
}  // namespace drift
