#include <gtest/gtest.h>

#include <SDL.h>
#include <imgui.h>

#include <cstdlib>
#include <vector>

#include "frontend/BlurPass.h"
#include "frontend/CachedLayer.h"
#include "frontend/GlWindow.h"
#include "frontend/TargetPixels.h"
#include "frontend/ImGuiSdlRenderer.h"
#include "support/ImGuiFrame.h"

namespace drift {
namespace {

constexpr int kW = 160, kH = 120;

// A field-like picture: an opaque sky (kept as a layer, as the game's is), a bright disc, a bar.
struct Field {
    ImGuiSdlRenderer& backend;
    ImDrawList list{ImGui::GetDrawListSharedData()};
    CachedLayer sky;
    Field(SDL_Renderer* r, ImGuiSdlRenderer& b) : backend(b), sky(r, CachedLayer::Kind::Opaque) {}
    void Draw(SDL_Renderer* r) {
        Start();
        list.AddRectFilledMultiColor({0, 0}, {float(kW), float(kH)}, IM_COL32(10, 20, 60, 255), IM_COL32(10, 20, 60, 255),
                                     IM_COL32(40, 10, 30, 255), IM_COL32(40, 10, 30, 255));
        sky.Draw(list, backend, kW, kH, {ImGui::GetIO().Fonts->TexID}, [r] {
            SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
            SDL_RenderClear(r);
        });
        Start();
        list.AddCircleFilled({60, 60}, 30, IM_COL32(250, 230, 120, 255));
        list.AddRectFilled({100, 20}, {140, 100}, IM_COL32(60, 220, 250, 255));
        backend.RenderList(list, kW, kH);
    }
    void Start() { ImGuiSdlRenderer::StartList(list, kW, kH); }
};

std::vector<uint8_t> Read(SDL_Renderer* r) { return test::ReadTarget(r, kW, kH); }

TEST(BlurPass, OnGlAWholeBlurDrawsTheFieldSmallAndLooksLikeTheSharpFieldBlurred) {
    test::GlWindow gl(kW, kH);
    DRIFT_NEED_GL(gl);
    SDL_Renderer* r = gl.renderer();
    test::ImGuiForBackend imgui;
    ImGuiSdlRenderer backend(r);
    ASSERT_TRUE(backend.CreateFontTexture());
    imgui.Begin(kW, kH);
    SDL_Texture* frame = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kW, kH);
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(SDL_SetRenderTarget(r, frame), 0);
    Field field(r, backend);
    BlurPass blur(r);
    const auto blurred = [&](float amount) {
        if (!blur.Begin(kW, kH, amount)) ADD_FAILURE() << "no blur: " << SDL_GetError();
        field.Draw(r);
        blur.End();
        return Read(r);
    };

    field.Draw(r);
    const std::vector<uint8_t> sharp = Read(r);
    const std::vector<uint8_t> nearlyWhole = blurred(0.985f);
    EXPECT_FALSE(blur.small());
    // A field whose sky is first seen small: drawn directly on the first drawn frame, kept on the
    // second (drawn into its picture, away from the small target and back), put back on the third.
    Field small(r, backend);
    for (int frameNo = 0; frameNo < 6; ++frameNo) {
        ASSERT_TRUE(blur.Begin(kW, kH, 1));
        EXPECT_TRUE(blur.small());
        if (blur.drawField()) {
            small.Draw(r);
            float sx = 0, sy = 0;
            SDL_RenderGetScale(r, &sx, &sy);
            EXPECT_FLOAT_EQ(sx, float(kW / 4) / kW) << "frame " << frameNo << ": the field's scale holds after the sky";
        }
        blur.End();
    }
    EXPECT_EQ(small.sky.redraws(), 1);
    const std::vector<uint8_t> whole = Read(r);

    // Between the frames that draw a small field the last one is shown again, without drawing one;
    // a frame without the blur, or one not whole, makes the next whole frame draw anew.
    const auto frameDraws = [&](float amount) {
        EXPECT_TRUE(blur.Begin(kW, kH, amount));
        const bool draws = blur.drawField();
        if (draws) small.Draw(r);
        blur.End();
        return draws;
    };
    std::vector<bool> want, draws;
    for (int i = 0; i <= BlurPass::kSmallEvery; ++i) {
        want.push_back(i % BlurPass::kSmallEvery == 0);
        draws.push_back(frameDraws(1));
    }
    EXPECT_EQ(draws, want);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    ASSERT_TRUE(blur.Begin(kW, kH, 1));
    ASSERT_FALSE(blur.drawField());
    blur.End();
    EXPECT_EQ(Read(r), whole) << "the kept small field, shown again";
    blur.Forget();
    EXPECT_TRUE(frameDraws(1)) << "after a frame without the blur";
    EXPECT_TRUE(frameDraws(0.5f)) << "not whole";
    EXPECT_TRUE(frameDraws(1)) << "whole again";
    EXPECT_GT(test::MeanDifference(whole, sharp), 8) << "blurred";
    EXPECT_LT(test::MeanDifference(whole, nearlyWhole), 4) << "as the sharp field drawn and then blurred";
    EXPECT_EQ(SDL_GetRenderTarget(r), frame) << "the frame's target is given back";
    float sx = 0, sy = 0;
    SDL_RenderGetScale(r, &sx, &sy);
    EXPECT_EQ(sx, 1);
    EXPECT_EQ(sy, 1);
    SDL_SetRenderTarget(r, nullptr);
    SDL_DestroyTexture(frame);
}

}  // namespace
}  // namespace drift
