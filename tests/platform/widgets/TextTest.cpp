/*
 * Checks how Text turns markup into runs of text with one colour and size, and how it strips
 * markup to plain text. Most cases go through the static parser with a base colour and a size of
 * 36, which apply wherever no tag is open. The last test uses a Text object instead, to show that
 * the richText switch governs both its plain text and its runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/widgets/Text.h"

namespace drift {

// Readable failure output for run lists (found by argument lookup).
void PrintTo(const TextRun& r, std::ostream* os) {
    *os << "{\"" << r.text << "\" rgba(" << r.color.r << "," << r.color.g << "," << r.color.b << "," << r.color.a
        << ") size " << r.size << "}";
}

namespace {

// The three channels differ from one another and from the tag colours, so a swapped channel or a
// wrongly restored colour fails the comparison.
constexpr Color kBase{0.2f, 0.4f, 0.6f, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Color kYellow{1, 1, 0, 1};

struct MarkupCase {
    const char* name;
    const char* text;
    std::vector<TextRun> runs;
};

TEST(TextMarkup, ParsesTheTagsTheGameUses) {
    // Colour and size nest separately: in "<size=20>a<color=red>b</size>c</color>d" the size
    // closes first, so c is still red but back at 36. A rejected opening tag opens nothing, so a
    // closing tag after it has nothing to close and stays as text. Literal tags join the text
    // around them in a single run rather than splitting it.
    const std::vector<MarkupCase> cases = {
        {"plain", "GOLD", {{"GOLD", kBase, 36}}},
        {"hex colour", "1.5 m/s <color=#FF0000>+0.2</color>", {{"1.5 m/s ", kBase, 36}, {"+0.2", kRed, 36}}},
        {"hex with alpha hides", "Hel<color=#00000000>lo</color>", {{"Hel", kBase, 36}, {"lo", Color{0, 0, 0, 0}, 36}}},
        {"named colour", "<color=Yellow>UFO</color>!", {{"UFO", kYellow, 36}, {"!", kBase, 36}}},
        {"size", "12 <size=24>(+3)</size>", {{"12 ", kBase, 36}, {"(+3)", kBase, 24}}},
        {"nested colours restore the outer one",
         "<color=red>a<color=blue>b</color>c</color>d",
         {{"a", kRed, 36}, {"b", kBlue, 36}, {"c", kRed, 36}, {"d", kBase, 36}}},
        {"colour and size close independently",
         "<size=20>a<color=red>b</size>c</color>d",
         {{"a", kBase, 20}, {"b", kRed, 20}, {"c", kRed, 36}, {"d", kBase, 36}}},
        {"unclosed tags run to the end", "x<color=red><size=50>rest", {{"x", kBase, 36}, {"rest", kRed, 50}}},
        {"unknown tag is literal", "<b>bold</b>", {{"<b>bold</b>", kBase, 36}}},
        {"bad hex is literal, and so is its orphan close", "<color=#GG0000>x</color>",
         {{"<color=#GG0000>x</color>", kBase, 36}}},
        {"bad size is literal", "<size=-4>a<size=big>b", {{"<size=-4>a<size=big>b", kBase, 36}}},
        {"unknown colour name is literal", "<color=teal>t", {{"<color=teal>t", kBase, 36}}},
        {"comparison signs are text", "1 < 2 and 3 > 2", {{"1 < 2 and 3 > 2", kBase, 36}}},
        {"a lone < before a tag", "<<color=red>x", {{"<", kBase, 36}, {"x", kRed, 36}}},
        {"newlines stay in the runs", "A\n<color=red>B\nC</color>", {{"A\n", kBase, 36}, {"B\nC", kRed, 36}}},
        {"empty tag body is literal", "<>", {{"<>", kBase, 36}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Text::ParseMarkup(c.text, kBase, 36), c.runs);
    }
}

TEST(TextMarkup, TagAlphaFollowsTheLabelsAlpha) {
    Color half = kBase;
    half.a = 0.5f;
    // The hex alpha 80 is 128 of 255 and is multiplied by the label's 0.5, giving about 0.251. The
    // run without a tag keeps 0.5.
    auto runs = Text::ParseMarkup("a<color=#FF000080>b</color>", half, 36);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_FLOAT_EQ(runs[0].color.a, 0.5f);
    EXPECT_FLOAT_EQ(runs[1].color.r, 1.0f);
    EXPECT_NEAR(runs[1].color.a, 0.5f * 128.0f / 255.0f, 1e-6);
}

TEST(TextMarkup, PlainTextDropsOnlyRealTags) {
    EXPECT_EQ(Text::PlainText("CARGO: <color=#ee0000ff>FULL</color>"), "CARGO: FULL");
    EXPECT_EQ(Text::PlainText("5 <size=24>(+1)</size>"), "5 (+1)");
    // An unknown tag and a closing tag with no opener are both kept as text.
    EXPECT_EQ(Text::PlainText("<i>x</i> </color>"), "<i>x</i> </color>");
}

TEST(TextMarkup, RichTextOffShowsMarkupVerbatim) {
    Text label;
    label.color = kBase;
    label.fontSize = 30;
    label.SetText("<color=red>hot</color>");
    EXPECT_EQ(label.PlainText(), "hot");
    // The text is not set again after the switch, so the same stored string must now read back
    // with its tags.
    label.richText = false;
    EXPECT_EQ(label.PlainText(), "<color=red>hot</color>");
    EXPECT_EQ(label.Runs(), (std::vector<TextRun>{{"<color=red>hot</color>", kBase, 30}}));
}

}  // namespace
}  // namespace drift
