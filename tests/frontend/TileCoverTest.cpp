/*
 * Draws shapes into a hand-built ImGui draw list and checks the 32-pixel tile rectangles that
 * TileCover::Of returns for a 540x960 output. Two tests compare exact rectangles. The third walks
 * the list's triangles, asks Covered about the pixels around each, and then bounds the total area,
 * because a cover of the whole output would pass the pixel check too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <imgui.h>

#include "frontend/TileCover.h"
#include "support/ImGuiFrame.h"

namespace drift {
namespace {

struct TileCoverTest : ::testing::Test {
    test::ImGuiFrame imgui;
    // Has to stay below imgui: members are built in order of declaration, and the shared data
    // belongs to the ImGui context.
    ImDrawList list{ImGui::GetDrawListSharedData()};
    TileCoverTest() {
        list._ResetForNewFrame();
        list.PushTextureID(nullptr);
        list.PushClipRect({0, 0}, {540, 960});
    }
    bool Covered(const std::vector<TileRect>& rects, int x, int y) {
        for (const TileRect& r : rects)
            if (x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h) return true;
        return false;
    }
};

TEST_F(TileCoverTest, ARectangleTakesTheTilesItTouchesAndNoMore) {
    list.AddRectFilled({40, 40}, {60, 50}, IM_COL32_WHITE);  // inside the tile at (32, 32)
    list.AddRectFilled({100, 300}, {200, 310}, IM_COL32_WHITE);  // tiles 3..6 of row 9
    const std::vector<TileRect> rects = TileCover::Of(list, 540, 960, 32);
    const std::vector<TileRect> want{{32, 32, 32, 32}, {96, 288, 128, 32}};
    EXPECT_EQ(rects, want);
}

TEST_F(TileCoverTest, OutputEdgesAndClipsBoundTheCover) {
    list.AddRectFilled({500, 940}, {600, 1000}, IM_COL32_WHITE);  // past the corner
    list.PushClipRect({0, 0}, {10, 10});
    // The draw list stores these vertices all the same; only the command's clip rectangle tells
    // that nothing of them shows.
    list.AddRectFilled({200, 200}, {300, 300}, IM_COL32_WHITE);  // wholly clipped away
    list.PopClipRect();
    list._PopUnusedDrawCmd();
    const std::vector<TileRect> rects = TileCover::Of(list, 540, 960, 32);
    // 500 / 32 gives column 15, at 480. Column 16 would end at 544 and is cut at 540, so the width
    // is 32 + 28 = 60.
    const std::vector<TileRect> want{{480, 928, 60, 32}};
    EXPECT_EQ(rects, want) << "the last column is 540 - 480 wide";
}

TEST_F(TileCoverTest, EveryPixelOfEveryShapeLiesInTheCover) {
    // Circles, lines and text-like slivers at fractional places, anti-aliased fringes included.
    for (int i = 0; i < 40; ++i) {
        const float x = 13.37f * float(i * 7 % 41), y = 23.1f * float(i * 11 % 40);
        list.AddCircleFilled({x, y}, 3 + float(i % 9), IM_COL32(255, 255, 255, 200));
        list.AddLine({x, y}, {x + 37.5f, y + 0.3f * float(i)}, IM_COL32_WHITE, 1.5f);
    }
    const std::vector<TileRect> rects = TileCover::Of(list, 540, 960, 32);
    // The shapes share one texture and one clip rectangle, so the first command holds all their
    // triangles.
    const ImDrawCmd& cmd = list.CmdBuffer[0];
    for (unsigned i = 0; i + 3 <= cmd.ElemCount; i += 3) {
        const ImVec2 a = list.VtxBuffer[list.IdxBuffer[int(i)]].pos, b = list.VtxBuffer[list.IdxBuffer[int(i + 1)]].pos,
                     c = list.VtxBuffer[list.IdxBuffer[int(i + 2)]].pos;
        // The triangle's bounding box is checked, which asks for more than its own pixels: x from
        // 10.2 to 12.5 gives columns 10 to 13.
        const int x0 = std::max(int(std::floor(std::min({a.x, b.x, c.x}))), 0), x1 = std::min(int(std::ceil(std::max({a.x, b.x, c.x}))), 539);
        const int y0 = std::max(int(std::floor(std::min({a.y, b.y, c.y}))), 0), y1 = std::min(int(std::ceil(std::max({a.y, b.y, c.y}))), 959);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) ASSERT_TRUE(Covered(rects, x, y)) << "pixel " << x << ", " << y;
    }
    int area = 0;
    for (const TileRect& r : rects) area += r.w * r.h;
    EXPECT_LT(area, 540 * 960 / 2) << "the cover stays near the shapes";
}

}  // namespace
}  // namespace drift
