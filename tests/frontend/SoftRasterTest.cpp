#include <gtest/gtest.h>

#include <SDL.h>
#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "frontend/ImGuiContextScope.h"
#include "frontend/ImGuiSdlRenderer.h"
#include "frontend/OffscreenTarget.h"
#include "frontend/SoftRaster.h"

namespace drift {
namespace {

constexpr uint32_t kBlack = 0xFF000000u;

struct Canvas {
    int w, h;
    std::vector<uint32_t> px;
    Canvas(int width, int height, uint32_t fill = kBlack) : w(width), h(height), px(size_t(width * height), fill) {}
    SoftRaster Raster() { return SoftRaster({px.data(), w, w, h}); }
    uint32_t At(int x, int y) const { return px[size_t(y * w + x)]; }
};

ImDrawVert V(float x, float y, ImU32 col, ImVec2 uv = {0, 0}) {
    ImDrawVert v;
    v.pos = {x, y}, v.uv = uv, v.col = col;
    return v;
}

SoftRaster::Clip Whole(const Canvas& c) { return {0, 0, c.w, c.h}; }

// Exact BLEND of one channel: s*a + d*(1-a), rounded.
uint32_t Mix(uint32_t s, uint32_t d, uint32_t a) { return uint32_t(std::lround((double(s) * a + double(d) * (255 - a)) / 255)); }

// Signed distance of point p from the line a->b, positive on the side of `inside`.
double Side(ImVec2 a, ImVec2 b, ImVec2 p) {
    const double ex = b.x - a.x, ey = b.y - a.y;
    return (ex * (p.y - a.y) - ey * (p.x - a.x)) / std::hypot(ex, ey);
}

TEST(SoftRaster, BlendsLikeSdlsBlendToTheLevel) {
    struct Case {
        uint32_t dst, colour;
    };
    const Case cases[] = {{0xFF000000u, 0x80FFFFFFu}, {0xFF102030u, 0x40C08040u}, {0xFFFFFFFFu, 0x01000000u},
                          {0x00000000u, 0x80FF0000u}, {0xFF7F7F7Fu, 0xFF123456u}, {0xFF123456u, 0x00FFFFFFu},
                          {0x40A0B0C0u, 0xFE0A0B0Cu}, {0xFFFFFFFFu, 0x7F000000u}};
    for (const Case& c : cases) {
        const uint32_t out = SoftRaster::Over(c.dst, c.colour);
        const uint32_t a = c.colour >> 24;
        for (int shift : {0, 8, 16})
            EXPECT_EQ(out >> shift & 0xFF, Mix(c.colour >> shift & 0xFF, c.dst >> shift & 0xFF, a))
                << std::hex << c.dst << " " << c.colour << " channel " << shift;
        // Alpha: a + dst * (1 - a).
        EXPECT_EQ(out >> 24, Mix(255, c.dst >> 24, a)) << std::hex << c.dst << " " << c.colour;
    }
}

TEST(SoftRaster, TranslucentFillsBlendEveryPixelAsOneDoes) {
    // Rectangles of many widths and offsets (the fill works several pixels at a time) over a picture
    // of varied colours: each pixel as SoftRaster::Over gives it.
    Canvas c(40, 12);
    for (int i = 0; i < c.w * c.h; ++i) c.px[size_t(i)] = 0xFF000000u | uint32_t(i * 2654435761u >> 8);
    const std::vector<uint32_t> before = c.px;
    const ImU32 cols[] = {IM_COL32(250, 10, 128, 77), IM_COL32(3, 200, 99, 1), IM_COL32(255, 255, 255, 254)};
    for (int row = 0; row < 12; ++row) {
        const ImU32 col = cols[row % 3];
        const float x0 = float(row % 5), x1 = x0 + 1 + float(row * 3);
        const ImDrawVert v[] = {V(x0, float(row), col), V(x1, float(row), col), V(x1, float(row + 1), col),
                                V(x0, float(row + 1), col)};
        const ImDrawIdx idx[] = {0, 1, 2, 0, 2, 3};
        c.Raster().Draw(v, idx, 6, nullptr, Whole(c));
        for (int x = 0; x < c.w; ++x) {
            const uint32_t was = before[size_t(row * c.w + x)];
            const bool in = float(x) + 0.5f >= x0 && float(x) + 0.5f < x1;
            const uint32_t argb = (col & 0xFF00FF00u) | ((col & 0xFFu) << 16) | ((col >> 16) & 0xFFu);
            EXPECT_EQ(c.At(x, row), in ? SoftRaster::Over(was, argb) : was) << x << "," << row;
        }
    }
}

TEST(SoftRaster, AFanSharingEdgesCoversEachPixelOnceWithoutGaps) {
    // A polygon of 11 corners at fractional positions cut into a fan; half-transparent white over
    // black, so a pixel blended twice or left out stands out.
    Canvas c(64, 64);
    const ImU32 col = IM_COL32(255, 255, 255, 128);
    std::vector<ImDrawVert> v{V(31.3f, 30.7f, col)};
    const int corners = 11;
    for (int k = 0; k < corners; ++k) {
        const double t = 2 * M_PI * k / corners;
        v.push_back(V(float(31.3 + 25.1 * std::cos(t)), float(30.7 + 23.9 * std::sin(t)), col));
    }
    std::vector<ImDrawIdx> idx;
    for (int k = 0; k < corners; ++k) idx.insert(idx.end(), {0, ImDrawIdx(1 + k), ImDrawIdx(1 + (k + 1) % corners)});
    c.Raster().Draw(v.data(), idx.data(), int(idx.size()), nullptr, Whole(c));

    const uint32_t once = SoftRaster::Over(kBlack, 0x80FFFFFFu);
    int inside = 0;
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
            const ImVec2 p{float(x) + 0.5f, float(y) + 0.5f};
            double nearest = 1e9;  // distance to the polygon's outline, negative outside
            for (int k = 0; k < corners; ++k) {
                const ImVec2 a = v[size_t(1 + k)].pos, b = v[size_t(1 + (k + 1) % corners)].pos;
                nearest = std::min(nearest, Side(a, b, p) * (Side(a, b, v[0].pos) > 0 ? 1 : -1));
            }
            const uint32_t got = c.At(x, y);
            ASSERT_TRUE(got == kBlack || got == once) << x << "," << y << " blended more than once: " << std::hex << got;
            if (nearest > 0.01) {
                EXPECT_EQ(got, once) << "gap at " << x << "," << y;
            }
            if (nearest < -0.01) {
                EXPECT_EQ(got, kBlack) << "outside at " << x << "," << y;
            }
            inside += got == once;
        }
    EXPECT_GT(inside, 1500);
}

TEST(SoftRaster, AQuadCutEitherWayCoversTheSamePixelsAsItsRectangle) {
    // An upright rectangle at fractional corners: pixels whose centres lie inside, left and top edges
    // included. The same as ImGui's quad (the rectangle path) and as two triangles cut along the
    // other diagonal (the triangle path).
    const ImU32 col = IM_COL32(200, 100, 50, 255);
    const float x0 = 3.5f, y0 = 2.25f, x1 = 13.7f, y1 = 9.5f;
    const ImDrawVert v[] = {V(x0, y0, col), V(x1, y0, col), V(x1, y1, col), V(x0, y1, col)};
    const ImDrawIdx quad[] = {0, 1, 2, 0, 2, 3}, other[] = {1, 2, 3, 1, 3, 0};
    Canvas a(20, 14), b(20, 14);
    a.Raster().Draw(v, quad, 6, nullptr, Whole(a));
    b.Raster().Draw(v, other, 6, nullptr, Whole(b));
    for (int y = 0; y < a.h; ++y)
        for (int x = 0; x < a.w; ++x) {
            const float cx = float(x) + 0.5f, cy = float(y) + 0.5f;
            const uint32_t want = cx >= x0 && cx < x1 && cy >= y0 && cy < y1 ? 0xFFC86432u : kBlack;
            EXPECT_EQ(a.At(x, y), want) << "rectangle " << x << "," << y;
            EXPECT_EQ(b.At(x, y), want) << "triangles " << x << "," << y;
        }
}

TEST(SoftRaster, DrawsNothingOutsideItsClipRectangle) {
    const ImU32 col = IM_COL32(0, 255, 0, 255);
    const ImDrawVert v[] = {V(-40, -10, col), V(90, 5, col), V(10, 70, col)};
    const ImDrawIdx idx[] = {0, 1, 2};
    Canvas full(48, 48), clipped(48, 48);
    full.Raster().Draw(v, idx, 3, nullptr, Whole(full));
    const SoftRaster::Clip clip{7, 9, 30, 21};
    clipped.Raster().Draw(v, idx, 3, nullptr, clip);
    int drawn = 0;
    for (int y = 0; y < full.h; ++y)
        for (int x = 0; x < full.w; ++x) {
            const bool in = x >= clip.x0 && x < clip.x1 && y >= clip.y0 && y < clip.y1;
            EXPECT_EQ(clipped.At(x, y), in ? full.At(x, y) : kBlack) << x << "," << y;
            drawn += in && clipped.At(x, y) != kBlack;
        }
    EXPECT_EQ(drawn, (clip.x1 - clip.x0) * (clip.y1 - clip.y0));  // the triangle covers the whole clip
}

TEST(SoftRaster, OffImageDegenerateAndTransparentTrianglesWriteNothing) {
    const ImU32 col = IM_COL32(255, 0, 0, 255);
    const ImDrawVert v[] = {V(-1e9f, -1e9f, col), V(-5e8f, -1e9f, col), V(-1e9f, -2e8f, col), V(5, 5, col),
                            V(15, 15, col),       V(25, 25, col),       V(2, 2, IM_COL32(255, 0, 0, 0)),
                            V(30, 2, IM_COL32(255, 0, 0, 0)), V(2, 30, IM_COL32(255, 0, 0, 0))};
    const ImDrawIdx idx[] = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    Canvas c(32, 32);
    c.Raster().Draw(v, idx, 9, nullptr, Whole(c));
    for (uint32_t p : c.px) ASSERT_EQ(p, kBlack);
}

// A 4x2 texture: alpha 0..255 in steps, colours differing per texel.
struct Fixture {
    std::vector<uint32_t> texels{0x00FF0000u, 0x5500FF00u, 0xAA0000FFu, 0xFFFFFFFFu,
                                 0xFF102030u, 0x80808080u, 0x40FF00FFu, 0x20000000u};
    SoftRaster::Texture texture;
    Fixture() {
        texture.pixels = texels.data(), texture.width = 4, texture.height = 2, texture.pitch = 4;
    }
};

TEST(SoftRaster, AGlyphAtItsBakedSizeCopiesTheNearestTexelsTimesItsColour) {
    Fixture f;
    // Drawn 1:1 at a fractional position (x 5.3): pixels 5..8, rows 3..4, each one texel.
    const ImU32 col = IM_COL32(255, 128, 64, 200);
    const ImDrawVert v[] = {V(5.3f, 3.1f, col, {0, 0}), V(9.3f, 3.1f, col, {1, 0}), V(9.3f, 5.1f, col, {1, 1}),
                            V(5.3f, 5.1f, col, {0, 1})};
    const ImDrawIdx idx[] = {0, 1, 2, 0, 2, 3};
    Canvas c(16, 8, 0xFF204060u);
    c.Raster().Draw(v, idx, 6, &f.texture, Whole(c));
    const uint32_t colour = 0xC8FF8040u;  // ARGB of col
    auto mul = [](uint32_t a, uint32_t b) { return uint32_t(std::lround(double(a) * double(b) / 255)); };
    for (int ty = 0; ty < 2; ++ty)
        for (int tx = 0; tx < 4; ++tx) {
            const uint32_t t = f.texels[size_t(ty * 4 + tx)];
            uint32_t src = mul(t >> 24, colour >> 24) << 24;
            for (int shift : {0, 8, 16}) src |= mul(t >> shift & 0xFF, colour >> shift & 0xFF) << shift;
            EXPECT_EQ(c.At(5 + tx, 3 + ty), SoftRaster::Over(0xFF204060u, src)) << tx << "," << ty;
        }
    EXPECT_EQ(c.At(4, 3), 0xFF204060u);
    EXPECT_EQ(c.At(9, 3), 0xFF204060u);
    EXPECT_EQ(c.At(5, 5), 0xFF204060u);
}

TEST(SoftRaster, AWhiteOnlyTextureGivesTheColourItsAlphaAndAStretchedOneIsFiltered) {
    // A white 2x1 sprite, alpha 0 and 255, stretched over 8 pixels: alpha rises from left to right
    // through the middle, the colour stays the vertex colour.
    std::vector<uint32_t> texels{0x00FFFFFFu, 0xFFFFFFFFu};
    SoftRaster::Texture t;
    t.pixels = texels.data(), t.width = 2, t.height = 1, t.pitch = 2, t.whiteOnly = true;
    const ImU32 col = IM_COL32(255, 0, 0, 255);
    const ImDrawVert v[] = {V(0, 0, col, {0, 0}), V(8, 0, col, {1, 0}), V(8, 1, col, {1, 1}), V(0, 1, col, {0, 1})};
    const ImDrawIdx idx[] = {0, 1, 2, 0, 2, 3};
    Canvas c(8, 1);
    c.Raster().Draw(v, idx, 6, &t, Whole(c));
    EXPECT_EQ(c.At(0, 0), kBlack);  // clamped to the transparent texel
    EXPECT_EQ(c.At(7, 0), 0xFFFF0000u);
    for (int x = 1; x < 8; ++x) {
        EXPECT_GE(c.At(x, 0) >> 16 & 0xFF, c.At(x - 1, 0) >> 16 & 0xFF) << x;
        EXPECT_EQ(c.At(x, 0) & 0xFFFF, 0u) << "green or blue at " << x;
    }
    const uint32_t middle = c.At(3, 0) >> 16 & 0xFF, next = c.At(4, 0) >> 16 & 0xFF;
    EXPECT_NEAR(double(middle + next) / 2, 127.5, 2);  // halfway between the texels' centres
}

TEST(SoftRaster, ATexturedTriangleSamplesTheNearestTexelAndInterpolatesColour) {
    Fixture f;
    // Covers the texture's top-left texel's region only: all its pixels get texel 0,0 modulated.
    const ImU32 opaque = IM_COL32(255, 255, 255, 255);
    const ImDrawVert v[] = {V(0, 0, opaque, {0, 0}), V(16, 0, opaque, {0.25f, 0}), V(0, 16, opaque, {0, 0.5f})};
    const ImDrawIdx idx[] = {0, 1, 2};
    Canvas c(16, 16);
    c.Raster().Draw(v, idx, 3, &f.texture, Whole(c));
    EXPECT_EQ(c.At(1, 1), kBlack);  // texel 0,0 has alpha 0
    const uint32_t t10 = f.texels[1];
    const ImDrawVert w[] = {V(0, 0, opaque, {0.26f, 0.1f}), V(16, 0, opaque, {0.49f, 0.1f}), V(0, 16, opaque, {0.26f, 0.4f})};
    c.Raster().Draw(w, idx, 3, &f.texture, Whole(c));
    EXPECT_EQ(c.At(2, 2), SoftRaster::Over(kBlack, t10));
    EXPECT_EQ(c.At(15, 15), kBlack);  // outside the triangle

    // Colour from red at one corner to blue at the others' side, untextured: in between, both.
    Canvas g(32, 32);
    const ImDrawVert x[] = {V(0, 0, IM_COL32(255, 0, 0, 255)), V(32, 0, IM_COL32(0, 0, 255, 255)),
                            V(0, 32, IM_COL32(0, 0, 255, 255))};
    g.Raster().Draw(x, idx, 3, nullptr, Whole(g));
    const uint32_t near = g.At(0, 0), mid = g.At(8, 8);
    EXPECT_GT(near >> 16 & 0xFF, 240u);
    const double red = 1 - (8.5 + 8.5) / 32;  // at the pixel's centre
    EXPECT_NEAR(double(mid >> 16 & 0xFF), 255 * red, 1);
    EXPECT_NEAR(double(mid & 0xFF), 255 * (1 - red), 1);
}

// The same list through SDL's software triangles (a renderer over a surface of its own) and straight
// into an offscreen picture: the pictures agree but for edge pixels (SDL's strokes come out about a
// pixel wider than their geometry, so a stroke's edge differs by up to the full step).
TEST(SoftRaster, ListsDrawnStraightLookLikeSdlsSoftwareDrawing) {
    const ImGuiContextScope imgui;
    ImGuiIO& io = ImGui::GetIO();
    constexpr int kW = 160, kH = 120;

    auto draw = [&](SDL_Renderer* renderer) {
        ImGuiSdlRenderer backend(renderer);
        EXPECT_TRUE(backend.CreateFontTexture());
        io.DisplaySize = {float(kW), float(kH)};
        ImGui::NewFrame();
        SDL_SetRenderDrawColor(renderer, 10, 20, 40, 255);
        SDL_RenderClear(renderer);
        ImDrawList list(ImGui::GetDrawListSharedData());
        ImGuiSdlRenderer::StartList(list, kW, kH);
        list.AddRectFilled({8, 8}, {70, 50}, IM_COL32(200, 60, 60, 255), 6);
        list.AddRectFilled({40, 30}, {120, 90}, IM_COL32(60, 200, 90, 140));
        list.AddCircleFilled({110, 40}, 22, IM_COL32(240, 220, 80, 200), 24);
        list.AddLine({5, 110}, {150, 70}, IM_COL32(255, 255, 255, 255), 2.5f);
        list.AddText({12, 60}, IM_COL32(255, 255, 255, 255), "Gold 1.25M");
        list.PushClipRect({0, 0}, {80, 120});
        list.AddCircle({80, 95}, 18, IM_COL32(120, 160, 255, 255), 20, 3);
        list.PopClipRect();
        backend.RenderList(list, kW, kH);
        ImGui::EndFrame();
        std::vector<uint8_t> px(size_t(kW * kH * 4));
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, px.data(), kW * 4);
        return px;
    };

    SDL_Surface* own = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(own, nullptr);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(own);
    ASSERT_NE(sdl, nullptr);
    ASSERT_EQ(OffscreenTarget::SurfaceOf(sdl), nullptr);
    const std::vector<uint8_t> bySdl = draw(sdl);
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(own);
    std::vector<uint8_t> straight;
    {
        OffscreenTarget target(kW, kH);
        ASSERT_EQ(OffscreenTarget::SurfaceOf(target.renderer()), target.surface());
        straight = draw(target.renderer());
    }
    WritePng(std::string(DRIFT_TEST_OUTPUT_DIR) + "/soft_raster_by_sdl.png", kW, kH, bySdl);
    WritePng(std::string(DRIFT_TEST_OUTPUT_DIR) + "/soft_raster_straight.png", kW, kH, straight);

    int far = 0, differ = 0;
    double sum = 0;
    for (size_t i = 0; i < bySdl.size(); i += 4)
        for (size_t k = 0; k < 3; ++k) {
            const int d = std::abs(int(bySdl[i + k]) - int(straight[i + k]));
            sum += d;
            differ += d > 2;
            far += d > 64;
        }
    const double pixels = double(kW * kH);
    EXPECT_LT(sum / (pixels * 3), 4.5);  // mean difference in levels
    EXPECT_LT(double(differ) / (pixels * 3), 0.08);
    EXPECT_LT(double(far) / (pixels * 3), 0.035);
    // The clear colour where nothing is drawn, the fills' own colours inside them.
    auto at = [&](const std::vector<uint8_t>& p, int x, int y) {
        const uint8_t* q = &p[size_t((y * kW + x) * 4)];
        return (uint32_t(q[0]) << 16) | (uint32_t(q[1]) << 8) | q[2];
    };
    EXPECT_EQ(at(straight, 150, 5), 0x0A1428u);
    EXPECT_EQ(at(straight, 20, 20), 0xC83C3Cu);
    EXPECT_EQ(at(straight, 20, 20), at(bySdl, 20, 20));
}

// An offscreen picture is drawn in bands by several threads: the same pixels as one raster drawing the
// whole list (a tall picture, so it has four bands; shapes crossing the bands' borders).
TEST(SoftRaster, APictureDrawnInBandsEqualsOneDrawnWhole) {
    const ImGuiContextScope imgui;
    ImGuiIO& io = ImGui::GetIO();
    constexpr int kW = 160, kH = 512;
    std::vector<uint8_t> banded;
    Canvas whole(kW, kH, 0xFF0A1428u);
    {
        OffscreenTarget target(kW, kH);
        ImGuiSdlRenderer backend(target.renderer());
        ASSERT_TRUE(backend.CreateFontTexture());
        io.DisplaySize = {float(kW), float(kH)};
        ImGui::NewFrame();
        SDL_SetRenderDrawColor(target.renderer(), 10, 20, 40, 255);
        SDL_RenderClear(target.renderer());
        ImDrawList list(ImGui::GetDrawListSharedData());
        list._ResetForNewFrame();
        list.Flags = ImDrawListFlags_AntiAliasedLines | ImDrawListFlags_AntiAliasedFill | ImDrawListFlags_AllowVtxOffset;
        list.PushTextureID(io.Fonts->TexID);
        list.PushClipRect({0, 0}, {float(kW), float(kH)});
        for (int k = 0; k < 8; ++k) {
            const float y = 20.0f + 61.3f * float(k);
            list.AddCircleFilled({30.0f + 13.0f * float(k), y}, 37.5f, IM_COL32(40 * k, 200, 255 - 30 * k, 90 + 20 * k), 28);
            list.AddRectFilled({5, y - 40}, {150, y + 27.6f}, IM_COL32(255, 120, 30, 70), 9);
        }
        list.AddLine({3, 2}, {157, 509}, IM_COL32(255, 255, 255, 200), 3.0f);
        list.AddTriangleFilled({10, 120}, {150, 135.5f}, {80, 390.25f}, IM_COL32(90, 255, 90, 160));
        backend.RenderList(list, kW, kH);
        banded.resize(size_t(kW * kH * 4));
        SDL_RenderReadPixels(target.renderer(), nullptr, SDL_PIXELFORMAT_ABGR8888, banded.data(), kW * 4);
        // The same commands through one raster over the whole picture (every texel they use is white).
        SoftRaster raster({whole.px.data(), kW, kW, kH});
        for (const ImDrawCmd& cmd : list.CmdBuffer) {
            if (cmd.ElemCount == 0) continue;
            const SoftRaster::Clip clip{int(cmd.ClipRect.x), int(cmd.ClipRect.y), int(cmd.ClipRect.z), int(cmd.ClipRect.w)};
            raster.Draw(list.VtxBuffer.Data + cmd.VtxOffset, list.IdxBuffer.Data + cmd.IdxOffset, int(cmd.ElemCount),
                        nullptr, clip);
        }
        ImGui::EndFrame();
    }
    int differ = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const uint8_t* q = &banded[size_t((y * kW + x) * 4)];
            const uint32_t rgb = (uint32_t(q[0]) << 16) | (uint32_t(q[1]) << 8) | q[2];
            differ += rgb != (whole.At(x, y) & 0xFFFFFFu);
        }
    EXPECT_EQ(differ, 0);
}

}  // namespace
}  // namespace drift
