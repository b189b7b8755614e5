/*
 * Checks how marked-up text is laid into a box: wrapping, shrinking, colour and size per run,
 * alignment and line breaks. Lay parses the markup at a base size of 36 and lays it at half scale,
 * so plain text starts out at 18 px. The tests read the resulting fragments, and Right measures
 * how far they reach.
 */
#include <gtest/gtest.h>

#include <imgui.h>

#include "frontend/FontSet.h"
#include "frontend/TextLayout.h"

namespace drift {
namespace {

struct TextLayoutFixture : ::testing::Test {
    ImGuiContext* ctx = nullptr;
    FontSet fonts;
    void SetUp() override {
        ctx = ImGui::CreateContext();
        fonts.Load();
    }
    void TearDown() override { ImGui::DestroyContext(ctx); }
    LaidText Lay(const std::string& markup, float width, float height, TextAlignment align = TextAlignment::Left) {
        return TextLayout::Lay(Text::ParseMarkup(markup, Color::White(), 36), {width, height, align, 0.5f}, fonts);
    }
    // The furthest right end of a fragment, or 0 without fragments. The huge width limit and the
    // wrap width of 0 keep each measured text on one line.
    static float Right(const LaidText& t) {
        float r = 0;
        for (const TextFragment& f : t.fragments)
            r = std::max(r, f.offset.x + f.font->CalcTextSizeA(f.size, 1e9f, 0, f.text.c_str()).x);
        return r;
    }
};

TEST_F(TextLayoutFixture, LongTextWrapsAtWordsWithinTheWidth) {
    LaidText t = Lay("Mining ships fly out, fill their holds and bring the ore home", 200, 400);
    EXPECT_FLOAT_EQ(t.scale, 1);
    // Two lines of 18 * 1.18 = 21.24 px make 42.5 px and three make 63.7, so the bound of 53.1
    // falls between them.
    EXPECT_GT(t.size.y, 18 * 1.18f * 2.5f);  // three lines or more at 18 px
    EXPECT_LE(Right(t), 200.5f);
    for (const TextFragment& f : t.fragments) {
        if (f.offset.x == 0) {
            EXPECT_NE(f.text.front(), ' ') << "a line starts with a space";
        }
    }
}

TEST_F(TextLayoutFixture, TextTooBigForItsBoxShrinksToFit) {
    LaidText t = Lay("UNBELIEVABLE", 80, 30);
    EXPECT_LT(t.scale, 1);
    EXPECT_GE(t.scale, 0.5f);
    LaidText roomy = Lay("UNBELIEVABLE", 400, 60);
    EXPECT_FLOAT_EQ(roomy.scale, 1);
}

TEST_F(TextLayoutFixture, MarkupKeepsColourAndSizePerRun) {
    LaidText t = Lay("<color=#FF0000>12</color> <size=72>gems</size>", 400, 100);
    ASSERT_GE(t.fragments.size(), 2u);
    EXPECT_EQ(t.fragments.front().text, "12");
    EXPECT_FLOAT_EQ(t.fragments.front().colour.r, 1);
    EXPECT_FLOAT_EQ(t.fragments.front().colour.g, 0);
    EXPECT_FLOAT_EQ(t.fragments.back().size, 36);  // 72 reference pixels at half scale
    EXPECT_FLOAT_EQ(t.fragments.front().size, 18);
}

TEST_F(TextLayoutFixture, AlignmentPlacesTheLineInTheBox) {
    LaidText left = Lay("OK", 300, 50, TextAlignment::Left), right = Lay("OK", 300, 50, TextAlignment::Right);
    LaidText centre = Lay("OK", 300, 50, TextAlignment::Center);
    EXPECT_FLOAT_EQ(left.fragments[0].offset.x, 0);
    EXPECT_NEAR(Right(right), 300, 0.5f);
    // The left-aligned line starts at 0, so Right(left) is the bare width of the text: were it 40,
    // the centred line would start at (300 - 40) / 2 = 130.
    EXPECT_NEAR(centre.fragments[0].offset.x, (300 - Right(left)) / 2, 0.5f);
}

TEST_F(TextLayoutFixture, NewlinesBreakLines) {
    LaidText one = Lay("A", 300, 200), two = Lay("A\nB", 300, 200);
    EXPECT_NEAR(two.size.y, one.size.y * 2, 0.5f);
}

}  // namespace
}  // namespace drift
