/*
 * Draws small ImGui lists twice, with one thing altered between the drawings, and checks which
 * screen areas ListChange::Between reports as changed. The fixture draws the first state, keeps a
 * DrawListCopy of it, draws the second state and compares the two. The result has three outcomes
 * that the tests keep apart: no value when the lists cannot be compared, an empty vector when
 * nothing visible changed, and otherwise rectangles covering the changes. Areas are checked by
 * containment, not exact equality, so a small margin round a change is accepted.
 */
#include <gtest/gtest.h>

#include <functional>

#include <imgui.h>

#include "frontend/DrawListCopy.h"
#include "frontend/ListChange.h"
#include "support/ImGuiFrame.h"

namespace drift {
namespace {

constexpr int kW = 540, kH = 960;

// A HUD-like list: a bar along the top, a counter's glyph-like quads in its middle, a button at the
// bottom right; each drawn where the test says.
struct Hud {
    float counterX = 200;
    ImU32 button = IM_COL32(40, 200, 90, 255);
    int extraQuads = 0;  // quads inserted before the button (a longer text)
    ImTextureID texture = nullptr;
    float clipRight = kW;
};

void Draw(ImDrawList& list, const Hud& hud) {
    // Clears the commands and vertices of the last drawing, so one list can be drawn again within
    // a test.
    list._ResetForNewFrame();
    list.PushTextureID(hud.texture);
    list.PushClipRect({0, 0}, {hud.clipRight, float(kH)});
    list.AddRectFilled({0, 0}, {540, 60}, IM_COL32(10, 20, 40, 255));
    // Quads are 16 wide at steps of 20, so a counter at 200 covers x 200 to 276 (200 + 3 * 20 +
    // 16).
    for (int i = 0; i < 4; ++i)
        list.AddRectFilled({hud.counterX + 20 * float(i), 20}, {hud.counterX + 20 * float(i) + 16, 44}, IM_COL32_WHITE);
    for (int i = 0; i < hud.extraQuads; ++i)
        list.AddRectFilled({300 + 20 * float(i), 20}, {316 + 20 * float(i), 44}, IM_COL32_WHITE);
    list.AddRectFilled({440, 880}, {520, 940}, hud.button, 8);
    list._PopUnusedDrawCmd();
}

// Shared edges count as inside, so an area that fits exactly passes.
bool Inside(const TileRect& inner, const TileRect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// The comparisons are strict: rectangles that only touch along an edge do not meet.
bool Meets(const TileRect& a, const TileRect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

struct ListChangeTest : ::testing::Test {
    test::ImGuiFrame imgui;
    // Declared after imgui because members are constructed in order and the shared data belongs to
    // the current ImGui context.
    ImDrawList before{ImGui::GetDrawListSharedData()}, after{ImGui::GetDrawListSharedData()};
    DrawListCopy kept;
    std::optional<std::vector<TileRect>> Change(const Hud& was, const Hud& now) {
        Draw(before, was);
        kept.Take(before);
        Draw(after, now);
        return ListChange::Between(kept, after, kW, kH);
    }
};

TEST_F(ListChangeTest, TheSameDrawingChangesNothing) {
    const auto areas = Change({}, {});
    ASSERT_TRUE(areas);
    EXPECT_TRUE(areas->empty());
}

TEST_F(ListChangeTest, AMovedCounterChangesWhereItWasAndIsAndNowhereElse) {
    Hud moved;
    moved.counterX = 200.4f;
    const auto areas = Change({}, moved);
    ASSERT_TRUE(areas);
    ASSERT_EQ(areas->size(), 1u);
    // The right edge moves from 276 to 276.4, which reaches into pixel 276, hence a width of 77
    // from 200.
    const TileRect counter{200, 20, 77, 24};  // both positions of the four quads
    EXPECT_TRUE(Inside(counter, areas->front()));
    EXPECT_TRUE(Inside(areas->front(), {190, 10, 100, 45})) << "the bar under it is the same triangles";
    EXPECT_FALSE(Meets(areas->front(), {440, 880, 80, 60})) << "the button";
}

TEST_F(ListChangeTest, QuadsPutInBetweenChangeOnlyWhereTheyAre) {
    Hud longer;
    longer.extraQuads = 2;  // the button's triangles come later in the list, drawn the same
    const auto areas = Change({}, longer);
    ASSERT_TRUE(areas);
    ASSERT_EQ(areas->size(), 1u);
    // Two quads, 300 to 316 and 320 to 336, give the width of 36.
    EXPECT_TRUE(Inside({300, 20, 36, 24}, areas->front()));
    EXPECT_TRUE(Inside(areas->front(), {295, 15, 46, 34}));
}

TEST_F(ListChangeTest, FarChangesAreSeparateAreasAndManyAreJoinedToAFew) {
    Hud both;
    both.counterX = 201;
    both.button = IM_COL32(200, 40, 40, 255);
    const auto two = Change({}, both);
    ASSERT_TRUE(two);
    ASSERT_EQ(two->size(), 2u);
    // Either area may come first, so each expected rectangle is looked for in both.
    for (const TileRect& want : {TileRect{200, 20, 77, 24}, TileRect{440, 880, 80, 60}})
        EXPECT_TRUE(Inside(want, (*two)[0]) || Inside(want, (*two)[1])) << want.x << "," << want.y;

    // Quads far apart in a column, each moved: more than the most areas, joined until few enough,
    // every changed pixel still inside one.
    const auto column = [](ImDrawList& list, float dx) {
        list._ResetForNewFrame();
        list.PushTextureID(nullptr);
        list.PushClipRect({0, 0}, {float(kW), float(kH)});
        for (int i = 0; i < 8; ++i) list.AddRectFilled({10 + dx, 100.0f * float(i)}, {30 + dx, 100.0f * float(i) + 20}, IM_COL32_WHITE);
        list._PopUnusedDrawCmd();
    };
    column(before, 0);
    kept.Take(before);
    column(after, 2);
    const auto joined = ListChange::Between(kept, after, kW, kH);
    ASSERT_TRUE(joined);
    EXPECT_EQ(joined->size(), size_t(ListChange::kMaxAreas));
    for (int i = 0; i < 8; ++i) {
        // Moving by 2 takes a quad from x 10..30 to 12..32, so old and new together span 22.
        const TileRect quad{10, 100 * i, 22, 20};
        bool inside = false;
        for (const TileRect& a : *joined) inside = inside || Inside(quad, a);
        EXPECT_TRUE(inside) << "quad " << i;
    }
}

TEST_F(ListChangeTest, CommandsThatDifferCannotBeCompared) {
    Hud texture, clip;
    // The address serves only as a texture id that differs from null.
    texture.texture = ImTextureID(&after);
    clip.clipRight = 500;
    EXPECT_FALSE(Change({}, texture)) << "a texture";
    EXPECT_FALSE(Change({}, clip)) << "a clip";
    Draw(before, {});
    kept.Take(before);
    Draw(after, {});
    // The list already holds triangles under the first clip, so a different clip starts a second
    // command.
    after.PushClipRect({0, 0}, {100, 100});
    after.AddRectFilled({0, 0}, {10, 10}, IM_COL32_WHITE);
    after._PopUnusedDrawCmd();
    EXPECT_FALSE(ListChange::Between(kept, after, kW, kH)) << "one more command";
}

TEST_F(ListChangeTest, ChangesOffTheOutputOrClippedAwayChangeNothing) {
    // The clip ends at y 100, so the second quad is hidden at both 200 and 300, yet its vertices
    // still enter the list and differ between the two drawings.
    const auto offscreen = [](ImDrawList& list, float y) {
        list._ResetForNewFrame();
        list.PushTextureID(nullptr);
        list.PushClipRect({0, 0}, {float(kW), 100});
        list.AddRectFilled({10, 50}, {20, 60}, IM_COL32_WHITE);
        list.AddRectFilled({10, y}, {20, y + 10}, IM_COL32_WHITE);  // below the clip
        list._PopUnusedDrawCmd();
    };
    offscreen(before, 200);
    kept.Take(before);
    offscreen(after, 300);
    const auto areas = ListChange::Between(kept, after, kW, kH);
    ASSERT_TRUE(areas);
    EXPECT_TRUE(areas->empty());
}

}  // namespace
}  // namespace drift
