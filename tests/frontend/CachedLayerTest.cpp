#include <gtest/gtest.h>

#include <SDL.h>
#include <imgui.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "frontend/CachedLayer.h"
#include "frontend/ImGuiSdlRenderer.h"
#include "frontend/OffscreenTarget.h"
#include "frontend/GlWindow.h"
#include "frontend/TargetPixels.h"
#include "support/ImGuiFrame.h"

namespace drift {
namespace {

constexpr int kW = 160, kH = 120;

// What the layer shows: the top-left panel's colour, the top-right dot's, every shape moved across.
struct Look {
    ImU32 panel;
    ImU32 dot = IM_COL32(250, 250, 250, 90);
    float shift = 0;
};

// A layer like the canvases': opaque and translucent fills, anti-aliased edges, font-atlas text.
void DrawLayer(ImDrawList& list, const Look& look) {
    ImGuiSdlRenderer::StartList(list, kW, kH);
    const float x = look.shift;
    list.AddRectFilled({x + 8, 8}, {x + 70, 40}, look.panel, 6);
    list.AddRectFilled({x + 40, 30}, {x + 120, 90}, IM_COL32(40, 200, 90, 140), 10);
    list.AddCircleFilled({x + 130, 30}, 14.3f, look.dot);
    list.AddText({x + 20, 95}, IM_COL32(255, 220, 80, 255), "825b per minute");
    list.AddLine({x + 5, 110}, {x + 150, 60}, IM_COL32(255, 255, 255, 200), 2.5f);
}

// What lies under the layer: a gradient, so the blend shows.
void DrawBelow(SDL_Renderer* r) {
    for (int y = 0; y < kH; y += 4) {
        SDL_SetRenderDrawColor(r, Uint8(y * 2), 30, Uint8(200 - y), 255);
        const SDL_Rect band{0, y, kW, 4};
        SDL_RenderFillRect(r, &band);
    }
}

std::vector<uint8_t> Read(SDL_Renderer* r) { return test::ReadTarget(r, kW, kH); }

// One frame onto the renderer's target: below, then the layer (through the cache or directly).
std::vector<uint8_t> Frame(SDL_Renderer* r, ImGuiSdlRenderer& backend, ImDrawList& list, const Look& look,
                           CachedLayer* layer) {
    DrawBelow(r);
    DrawLayer(list, look);
    if (layer) layer->Draw(list, backend, kW, kH, {ImGui::GetIO().Fonts->TexID});
    else backend.RenderList(list, kW, kH);
    return Read(r);
}

TEST(CachedLayer, TheSoftwareRendererDrawsTheLayerDirectlyEveryFrame) {
    test::ImGuiForBackend fonts;
    OffscreenTarget target(kW, kH);
    SDL_SetRenderDrawBlendMode(target.renderer(), SDL_BLENDMODE_BLEND);
    ImGuiSdlRenderer backend(target.renderer());
    ASSERT_TRUE(backend.CreateFontTexture()) << SDL_GetError();
    fonts.Begin(kW, kH);
    ImDrawList list(ImGui::GetDrawListSharedData());
    CachedLayer layer(target.renderer());
    EXPECT_FALSE(layer.supported());
    const std::vector<uint8_t> direct = Frame(target.renderer(), backend, list, Look{IM_COL32(30, 40, 90, 255)}, nullptr);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Frame(target.renderer(), backend, list, Look{IM_COL32(30, 40, 90, 255)}, &layer), direct) << "frame " << i;
    EXPECT_EQ(layer.redraws() + layer.reuses(), 0);

    // An opaque layer (the sky) draws what lies under it first, every frame.
    CachedLayer sky(target.renderer(), CachedLayer::Kind::Opaque);
    for (int i = 0; i < 3; ++i) {
        SDL_SetRenderDrawColor(target.renderer(), 0, 0, 0, 255);
        SDL_RenderClear(target.renderer());
        DrawLayer(list, {IM_COL32(30, 40, 90, 255)});
        sky.Draw(list, backend, kW, kH, {ImGui::GetIO().Fonts->TexID}, [&] { DrawBelow(target.renderer()); });
        EXPECT_EQ(Read(target.renderer()), direct) << "frame " << i;
    }
}

TEST(CachedLayer, OnGlTheKeptPictureLooksLikeTheDirectDrawingAndFollowsAChange) {
    test::GlWindow gl(kW, kH);
    DRIFT_NEED_GL(gl);
    SDL_Renderer* r = gl.renderer();
    {
        test::ImGuiForBackend fonts;
        // The frame goes to a texture of its own, as the blur's and the transition's do.
        SDL_Texture* frame = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kW, kH);
        ASSERT_NE(frame, nullptr);
        ASSERT_EQ(SDL_SetRenderTarget(r, frame), 0);
        auto backend = std::make_unique<ImGuiSdlRenderer>(r);
        ASSERT_TRUE(backend->CreateFontTexture());
        fonts.Begin(kW, kH);
        ImDrawList list(ImGui::GetDrawListSharedData());
        CachedLayer layer(r);
        ASSERT_TRUE(layer.supported());

        const Look blue{IM_COL32(30, 40, 90, 255)}, red{IM_COL32(200, 30, 30, 230)};
        const std::vector<uint8_t> directBlue = Frame(r, *backend, list, blue, nullptr);
        const std::vector<uint8_t> directRed = Frame(r, *backend, list, red, nullptr);
        ASSERT_GT(test::MaxDifference(directBlue, directRed), 100);

        EXPECT_EQ(Frame(r, *backend, list, blue, &layer), directBlue) << "a new layer is drawn directly";
        EXPECT_EQ(layer.redraws(), 0);
        EXPECT_LE(test::MaxDifference(Frame(r, *backend, list, blue, &layer), directBlue), 2) << "kept, then put back";
        EXPECT_LE(test::MaxDifference(Frame(r, *backend, list, blue, &layer), directBlue), 2) << "put back again";
        EXPECT_EQ(layer.redraws(), 1);
        EXPECT_EQ(layer.reuses(), 2);
        EXPECT_EQ(SDL_GetRenderTarget(r), frame) << "the frame's target is given back";

        // A change in small parts (the panel's colour, then the far dot's too) is drawn into the kept
        // picture there alone.
        EXPECT_LE(test::MaxDifference(Frame(r, *backend, list, red, &layer), directRed), 2) << "a small change, drawn in";
        EXPECT_EQ(layer.patches(), 1);
        Look redAndDot = red;
        redAndDot.dot = IM_COL32(250, 90, 20, 200);
        const std::vector<uint8_t> directRedAndDot = Frame(r, *backend, list, redAndDot, nullptr);
        EXPECT_LE(test::MaxDifference(Frame(r, *backend, list, redAndDot, &layer), directRedAndDot), 2) << "two far changes";
        EXPECT_LE(test::MaxDifference(Frame(r, *backend, list, redAndDot, &layer), directRedAndDot), 2) << "and put back";
        EXPECT_EQ(layer.patches(), 2);
        EXPECT_EQ(layer.redraws(), 1);
        EXPECT_EQ(layer.reuses(), 5);
        EXPECT_EQ(SDL_GetRenderTarget(r), frame);

        // A change all over (every shape moved) is drawn directly, then kept anew.
        Look moved = red;
        moved.shift = 3;
        const std::vector<uint8_t> directMoved = Frame(r, *backend, list, moved, nullptr);
        EXPECT_EQ(Frame(r, *backend, list, moved, &layer), directMoved) << "a large change is drawn directly";
        EXPECT_EQ(layer.patches(), 2);
        EXPECT_LE(test::MaxDifference(Frame(r, *backend, list, moved, &layer), directMoved), 2) << "and kept anew";
        EXPECT_EQ(layer.redraws(), 2);
        EXPECT_EQ(layer.reuses(), 6);

        // A texture the layer was not told is stable: drawn directly, never kept.
        DrawBelow(r);
        DrawLayer(list, blue);
        SDL_Texture* other = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 4, 4);
        ASSERT_NE(other, nullptr);
        list.AddImage(ImTextureID(other), {0, 0}, {4, 4});
        layer.Draw(list, *backend, kW, kH, {ImGui::GetIO().Fonts->TexID});
        DrawBelow(r);
        layer.Draw(list, *backend, kW, kH, {ImGui::GetIO().Fonts->TexID});
        EXPECT_EQ(layer.redraws(), 2);
        EXPECT_EQ(layer.reuses(), 6);
        SDL_DestroyTexture(other);
        backend.reset();
        SDL_SetRenderTarget(r, nullptr);
        SDL_DestroyTexture(frame);
    }
}

}  // namespace
}  // namespace drift
