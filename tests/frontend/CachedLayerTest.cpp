#include <gtest/gtest.h>

#include <SDL.h>
#include <imgui.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "frontend/CachedLayer.h"
#include "frontend/ImGuiSdlRenderer.h"
#include "frontend/OffscreenTarget.h"

namespace drift {
namespace {

constexpr int kW = 160, kH = 120;

// A layer like the canvases': opaque and translucent fills, anti-aliased edges, font-atlas text.
void DrawLayer(ImDrawList& list, ImU32 panel) {
    list._ResetForNewFrame();
    list.Flags = ImDrawListFlags_AntiAliasedLines | ImDrawListFlags_AntiAliasedLinesUseTex | ImDrawListFlags_AntiAliasedFill;
    list.PushTextureID(ImGui::GetIO().Fonts->TexID);
    list.PushClipRect({0, 0}, {float(kW), float(kH)});
    list.AddRectFilled({8, 8}, {70, 40}, panel, 6);
    list.AddRectFilled({40, 30}, {120, 90}, IM_COL32(40, 200, 90, 140), 10);
    list.AddCircleFilled({130, 30}, 14.3f, IM_COL32(250, 250, 250, 90));
    list.AddText({20, 95}, IM_COL32(255, 220, 80, 255), "825b per minute");
    list.AddLine({5, 110}, {150, 60}, IM_COL32(255, 255, 255, 200), 2.5f);
}

// What lies under the layer: a gradient, so the blend shows.
void DrawBelow(SDL_Renderer* r) {
    for (int y = 0; y < kH; y += 4) {
        SDL_SetRenderDrawColor(r, Uint8(y * 2), 30, Uint8(200 - y), 255);
        const SDL_Rect band{0, y, kW, 4};
        SDL_RenderFillRect(r, &band);
    }
}

std::vector<uint8_t> Read(SDL_Renderer* r) {
    std::vector<uint8_t> px(size_t(kW) * kH * 4);
    SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ABGR8888, px.data(), kW * 4);
    return px;
}

int MaxDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    int most = 0;
    for (size_t i = 0; i < a.size(); ++i)
        if (i % 4 != 3) most = std::max(most, std::abs(int(a[i]) - int(b[i])));
    return most;
}

struct ImGuiFonts {
    ImGuiContext* context = ImGui::CreateContext();
    ~ImGuiFonts() { ImGui::DestroyContext(context); }
    // After the font texture is made: a frame sets up the lists' shared data (circles, the font).
    void Begin() {
        ImGui::GetIO().IniFilename = nullptr;  // no settings file left behind
        ImGui::GetIO().DisplaySize = {float(kW), float(kH)};
        ImGui::NewFrame();
    }
};

// One frame onto the renderer's target: below, then the layer (through the cache or directly).
std::vector<uint8_t> Frame(SDL_Renderer* r, ImGuiSdlRenderer& backend, ImDrawList& list, ImU32 panel,
                           CachedLayer* layer) {
    DrawBelow(r);
    DrawLayer(list, panel);
    if (layer) layer->Draw(list, backend, kW, kH, {ImGui::GetIO().Fonts->TexID});
    else backend.RenderList(list, kW, kH);
    return Read(r);
}

TEST(CachedLayer, TheSoftwareRendererDrawsTheLayerDirectlyEveryFrame) {
    ImGuiFonts fonts;
    OffscreenTarget target(kW, kH);
    SDL_SetRenderDrawBlendMode(target.renderer(), SDL_BLENDMODE_BLEND);
    ImGuiSdlRenderer backend(target.renderer());
    ASSERT_TRUE(backend.CreateFontTexture()) << SDL_GetError();
    fonts.Begin();
    ImDrawList list(ImGui::GetDrawListSharedData());
    CachedLayer layer(target.renderer());
    EXPECT_FALSE(layer.supported());
    const std::vector<uint8_t> direct = Frame(target.renderer(), backend, list, IM_COL32(30, 40, 90, 255), nullptr);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Frame(target.renderer(), backend, list, IM_COL32(30, 40, 90, 255), &layer), direct) << "frame " << i;
    EXPECT_EQ(layer.redraws() + layer.reuses(), 0);

    // An opaque layer (the sky) draws what lies under it first, every frame.
    CachedLayer sky(target.renderer(), CachedLayer::Kind::Opaque);
    for (int i = 0; i < 3; ++i) {
        SDL_SetRenderDrawColor(target.renderer(), 0, 0, 0, 255);
        SDL_RenderClear(target.renderer());
        DrawLayer(list, IM_COL32(30, 40, 90, 255));
        sky.Draw(list, backend, kW, kH, {ImGui::GetIO().Fonts->TexID}, [&] { DrawBelow(target.renderer()); });
        EXPECT_EQ(Read(target.renderer()), direct) << "frame " << i;
    }
}

// A GL renderer needs a display (under Xvfb: DISPLAY set); without one this is skipped.
TEST(CachedLayer, OnGlTheKeptPictureLooksLikeTheDirectDrawingAndFollowsAChange) {
    if (!std::getenv("DISPLAY") || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no display for a GL renderer";
    SDL_Window* window = SDL_CreateWindow("layer", 0, 0, kW, kH, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
    SDL_Renderer* r = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE) : nullptr;
    if (!r) {
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        GTEST_SKIP() << "no GL renderer: " << SDL_GetError();
    }
    {
        ImGuiFonts fonts;
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
        // The frame goes to a texture of its own, as the blur's and the transition's do.
        SDL_Texture* frame = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kW, kH);
        ASSERT_NE(frame, nullptr);
        ASSERT_EQ(SDL_SetRenderTarget(r, frame), 0);
        auto backend = std::make_unique<ImGuiSdlRenderer>(r);
        ASSERT_TRUE(backend->CreateFontTexture());
        fonts.Begin();
        ImDrawList list(ImGui::GetDrawListSharedData());
        CachedLayer layer(r);
        ASSERT_TRUE(layer.supported());

        const ImU32 blue = IM_COL32(30, 40, 90, 255), red = IM_COL32(200, 30, 30, 230);
        const std::vector<uint8_t> directBlue = Frame(r, *backend, list, blue, nullptr);
        const std::vector<uint8_t> directRed = Frame(r, *backend, list, red, nullptr);
        ASSERT_GT(MaxDifference(directBlue, directRed), 100);

        EXPECT_EQ(Frame(r, *backend, list, blue, &layer), directBlue) << "a new layer is drawn directly";
        EXPECT_EQ(layer.redraws(), 0);
        EXPECT_LE(MaxDifference(Frame(r, *backend, list, blue, &layer), directBlue), 2) << "kept, then put back";
        EXPECT_LE(MaxDifference(Frame(r, *backend, list, blue, &layer), directBlue), 2) << "put back again";
        EXPECT_EQ(layer.redraws(), 1);
        EXPECT_EQ(layer.reuses(), 2);
        EXPECT_EQ(SDL_GetRenderTarget(r), frame) << "the frame's target is given back";

        EXPECT_EQ(Frame(r, *backend, list, red, &layer), directRed) << "a changed layer is drawn directly";
        EXPECT_LE(MaxDifference(Frame(r, *backend, list, red, &layer), directRed), 2) << "and kept anew";
        EXPECT_EQ(layer.redraws(), 2);
        EXPECT_LE(MaxDifference(Frame(r, *backend, list, red, &layer), directRed), 2);
        EXPECT_EQ(layer.reuses(), 4);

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
        EXPECT_EQ(layer.reuses(), 4);
        SDL_DestroyTexture(other);
        backend.reset();
        SDL_SetRenderTarget(r, nullptr);
        SDL_DestroyTexture(frame);
    }
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace drift
