/*
 * Checks that DrawListCopy recognises a drawing by its contents. One list is taken, then a
 * separately built one is compared with it, first identical and then differing in one respect at a
 * time. An empty or cleared copy matches nothing, so Same can succeed only after Take.
 */
#include <gtest/gtest.h>

#include <functional>

#include <imgui.h>

#include "frontend/DrawListCopy.h"
#include "support/ImGuiFrame.h"

namespace drift {
namespace {

struct ImGuiFixture : ::testing::Test {
    test::ImGuiFrame imgui;
    // Two rectangles, the second under a narrower clip, as the canvases draw them.
    void Fill(ImDrawList& list, ImU32 colour = IM_COL32(200, 40, 40, 255), float x = 10, ImTextureID texture = nullptr,
              float clipRight = 200) {
        // The reset also empties the clip and texture stacks, so the outer clip and the texture
        // need no pop below.
        list._ResetForNewFrame();
        list.PushTextureID(texture);
        list.PushClipRect({0, 0}, {300, 300});
        list.AddRectFilled({x, 10}, {x + 50, 60}, colour);
        list.PushClipRect({0, 0}, {clipRight, 300});
        // It ends at x = 180, inside a clip at 200 or 199, so the clip case alters no vertex.
        list.AddRectFilled({100, 100}, {180, 140}, IM_COL32(20, 200, 40, 128));
        list.PopClipRect();
        // Popping the clip after a draw opens an empty command, dropped here.
        list._PopUnusedDrawCmd();
    }
};

using DrawListCopyTest = ImGuiFixture;

TEST_F(DrawListCopyTest, TheSameDrawingIsTheSameAndEveryChangeIsSeen) {
    ImDrawList kept(ImGui::GetDrawListSharedData()), now(ImGui::GetDrawListSharedData());
    DrawListCopy copy;
    Fill(kept);
    EXPECT_FALSE(copy.Same(kept)) << "an empty copy matches nothing";
    copy.Take(kept);
    Fill(now);
    EXPECT_TRUE(copy.Same(now));

    const struct {
        const char* what;
        std::function<void(ImGuiFixture&, ImDrawList&)> draw;
    } changes[] = {
        {"a colour", [](ImGuiFixture& f, ImDrawList& l) { f.Fill(l, IM_COL32(201, 40, 40, 255)); }},
        {"a position", [](ImGuiFixture& f, ImDrawList& l) { f.Fill(l, IM_COL32(200, 40, 40, 255), 10.5f); }},
        {"a texture", [](ImGuiFixture& f, ImDrawList& l) { f.Fill(l, IM_COL32(200, 40, 40, 255), 10, ImTextureID(&l)); }},
        {"a clip", [](ImGuiFixture& f, ImDrawList& l) { f.Fill(l, IM_COL32(200, 40, 40, 255), 10, nullptr, 199); }},
        {"one more shape", [](ImGuiFixture& f, ImDrawList& l) {
             // The kept vertices stay an unchanged prefix, so comparing those alone would miss the
             // extra rectangle.
             f.Fill(l);
             l.AddRectFilled({0, 0}, {1, 1}, IM_COL32(0, 0, 0, 255));
         }},
    };
    for (const auto& c : changes) {
        c.draw(*this, now);
        EXPECT_FALSE(copy.Same(now)) << c.what;
    }
    copy.Clear();
    Fill(now);
    EXPECT_FALSE(copy.Same(now)) << "a cleared copy matches nothing";
}

}  // namespace
}  // namespace drift
