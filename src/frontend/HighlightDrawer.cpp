/*
 * Dims the output around the highlight's hole with two concentric rings, then outlines the hole
 * with a pulsing circle. DrawTyped converts the highlight's point and radius to output pixels;
 * Ring writes the triangles straight into the draw list.
 */
#include "frontend/HighlightDrawer.h"

#include <algorithm>
#include <cmath>

#include <imgui_internal.h>

#include "frontend/DrawContext.h"

namespace drift {

namespace {

constexpr int kSegments = 96;
constexpr float kTau = 6.2831853f;

ImU32 Dark(float alpha) { return ImGui::GetColorU32(ImVec4(0.01f, 0.015f, 0.04f, alpha)); }

// A ring between two radii about c, its inner edge coloured inner and its outer edge outer.
void Ring(ImDrawList* dl, ImVec2 c, float r0, float r1, ImU32 inner, ImU32 outer) {
    const ImVec2 uv = dl->_Data->TexUvWhitePixel;
    dl->PrimReserve(kSegments * 6, (kSegments + 1) * 2);
    // Read after PrimReserve, which may start a new vertex offset and reset the current index, and
    // before the writes that advance it.
    const ImDrawIdx base = ImDrawIdx(dl->_VtxCurrentIdx);
    // The first angle is written again at the end, so the last quad uses vertices 190 to 193
    // without wrapping.
    for (int i = 0; i <= kSegments; ++i) {
        const float a = kTau * float(i) / kSegments;
        const float cs = std::cos(a), sn = std::sin(a);
        dl->PrimWriteVtx({c.x + cs * r0, c.y + sn * r0}, uv, inner);
        dl->PrimWriteVtx({c.x + cs * r1, c.y + sn * r1}, uv, outer);
    }
    for (int i = 0; i < kSegments; ++i) {
        const ImDrawIdx k = ImDrawIdx(base + i * 2);
        dl->PrimWriteIdx(k);
        dl->PrimWriteIdx(ImDrawIdx(k + 1));
        dl->PrimWriteIdx(ImDrawIdx(k + 3));
        dl->PrimWriteIdx(k);
        dl->PrimWriteIdx(ImDrawIdx(k + 3));
        dl->PrimWriteIdx(ImDrawIdx(k + 2));
    }
}

}  // namespace

void HighlightDrawer::DrawTyped(const UIFogTest& fog, DrawContext& ctx) const {
    if (!fog.Drawn()) return;

    const Vec2 screen = fog.ScreenSize();
    const Vec2 pixel = fog.HighlightPixel();
    // Both count canvas pixels from the bottom left.
    const ImVec2 c = ctx.map.Apply(pixel);
    const float r = std::max(0.0f, fog.DrawnRadius(ctx.time)) * screen.y * ctx.PixelScale();
    const float feather = std::max(6.0f, r * 0.18f);
    // Far enough to cover the output from any hole, the window wider than the canvas included.
    const float w = ctx.view ? float(ctx.view->width()) : screen.x * ctx.PixelScale();
    const float h = ctx.view ? float(ctx.view->height()) : screen.y * ctx.PixelScale();
    // Distance to the farthest corner: a hole at (480, 540) in 1920 by 1080 gives hypot(1440,
    // 540), about 1538. The spare 8 pixels cover the polygon's flat sides, which cut inside the
    // circle.
    const float far = std::hypot(std::max(c.x, w - c.x), std::max(c.y, h - c.y)) + r + feather + 8;
    const float dim = kDim * ctx.alpha;
    Ring(ctx.list, c, r, r + feather, Dark(0), Dark(dim));
    // Starts at the radius and opacity where the feather ends, so no step shows.
    Ring(ctx.list, c, r + feather, far, Dark(dim), Dark(dim));
    const float glow = 0.55f + 0.35f * float(std::sin(ctx.time * 5));
    ctx.list->AddCircle(c, r + 1.5f, ImGui::GetColorU32(ImVec4(1.0f, 0.80f, 0.35f, glow * ctx.alpha)), kSegments,
                        std::max(2.0f, ctx.PixelScale() * 5));
}

}  // namespace drift
