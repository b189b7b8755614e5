#include "frontend/Shapes.h"

#include <algorithm>
#include <cmath>

#include <imgui_internal.h>

namespace drift {

namespace shapes {

namespace {
ImVec2 Add(ImVec2 a, ImVec2 b) { return {a.x + b.x, a.y + b.y}; }
ImVec2 Sub(ImVec2 a, ImVec2 b) { return {a.x - b.x, a.y - b.y}; }
ImVec2 Mul(ImVec2 a, float s) { return {a.x * s, a.y * s}; }
float Len(ImVec2 a) { return std::sqrt(a.x * a.x + a.y * a.y); }
ImU32 Transparent(ImU32 c) { return c & ~IM_COL32_A_MASK; }
}  // namespace

int Segments(float radius) { return std::clamp(int(radius * 0.6f) + 10, 12, 96); }

void FillFan(ImDrawList* dl, ImVec2 centre, const std::vector<ImVec2>& outline, ImU32 centreCol,
             const std::vector<ImU32>& outlineCols, float fringe) {
    const int n = int(outline.size());
    if (n < 3) return;
    const ImVec2 uv = dl->_Data->TexUvWhitePixel;
    // Vertices: centre, n outline points, n fringe points.
    dl->PrimReserve(n * 3 + n * 6, 1 + 2 * n);
    const ImDrawIdx base = ImDrawIdx(dl->_VtxCurrentIdx);
    dl->PrimWriteVtx(centre, uv, centreCol);
    for (int i = 0; i < n; ++i) dl->PrimWriteVtx(outline[size_t(i)], uv, outlineCols[size_t(i)]);
    for (int i = 0; i < n; ++i) {
        ImVec2 d = Sub(outline[size_t(i)], centre);
        float l = Len(d);
        ImVec2 out = l > 1e-3f ? Add(outline[size_t(i)], Mul(d, fringe / l)) : outline[size_t(i)];
        dl->PrimWriteVtx(out, uv, Transparent(outlineCols[size_t(i)]));
    }
    for (int i = 0; i < n; ++i) {
        int j = (i + 1) % n;
        ImDrawIdx a = ImDrawIdx(base + 1 + i), b = ImDrawIdx(base + 1 + j);
        ImDrawIdx fa = ImDrawIdx(base + 1 + n + i), fb = ImDrawIdx(base + 1 + n + j);
        dl->PrimWriteIdx(base);
        dl->PrimWriteIdx(a);
        dl->PrimWriteIdx(b);
        dl->PrimWriteIdx(a);
        dl->PrimWriteIdx(fa);
        dl->PrimWriteIdx(fb);
        dl->PrimWriteIdx(a);
        dl->PrimWriteIdx(fb);
        dl->PrimWriteIdx(b);
    }
}

void RadialDisc(ImDrawList* dl, ImVec2 centre, float radius, ImU32 inner, ImU32 outer, int segments) {
    if (radius <= 0.25f) return;
    const int n = segments > 0 ? segments : Segments(radius);
    const ImVec2 uv = dl->_Data->TexUvWhitePixel;
    dl->PrimReserve(n * 3, n + 1);
    const ImDrawIdx base = ImDrawIdx(dl->_VtxCurrentIdx);
    dl->PrimWriteVtx(centre, uv, inner);
    for (int i = 0; i < n; ++i) {
        float a = 6.2831853f * float(i) / float(n);
        dl->PrimWriteVtx({centre.x + std::cos(a) * radius, centre.y + std::sin(a) * radius}, uv, outer);
    }
    for (int i = 0; i < n; ++i) {
        dl->PrimWriteIdx(base);
        dl->PrimWriteIdx(ImDrawIdx(base + 1 + i));
        dl->PrimWriteIdx(ImDrawIdx(base + 1 + (i + 1) % n));
    }
}

void Annulus(ImDrawList* dl, ImVec2 centre, float r0, float r1, ImU32 c0, ImU32 c1, int segments, float a0,
             float a1) {
    if (r1 <= r0 || a1 <= a0) return;
    const int n = segments > 0 ? segments : Segments(r1);
    const ImVec2 uv = dl->_Data->TexUvWhitePixel;
    dl->PrimReserve(n * 6, (n + 1) * 2);
    const ImDrawIdx base = ImDrawIdx(dl->_VtxCurrentIdx);
    for (int i = 0; i <= n; ++i) {
        float a = a0 + (a1 - a0) * float(i) / float(n);
        float c = std::cos(a), s = std::sin(a);
        dl->PrimWriteVtx({centre.x + c * r0, centre.y - s * r0}, uv, c0);
        dl->PrimWriteVtx({centre.x + c * r1, centre.y - s * r1}, uv, c1);
    }
    for (int i = 0; i < n; ++i) {
        ImDrawIdx k = ImDrawIdx(base + i * 2);
        dl->PrimWriteIdx(k);
        dl->PrimWriteIdx(ImDrawIdx(k + 1));
        dl->PrimWriteIdx(ImDrawIdx(k + 3));
        dl->PrimWriteIdx(k);
        dl->PrimWriteIdx(ImDrawIdx(k + 3));
        dl->PrimWriteIdx(ImDrawIdx(k + 2));
    }
}

void Arc(ImDrawList* dl, ImVec2 centre, float radius, float a0, float a1, ImU32 col, float thickness) {
    if (a1 <= a0 || radius <= 0) return;
    int n = std::max(2, int(float(Segments(radius)) * (a1 - a0) / 6.2831853f) + 1);
    // Screen y points down: negate the angles so they turn counter-clockwise as seen.
    dl->PathArcTo(centre, radius, -a0, -a1, n);
    dl->PathStroke(col, 0, thickness);
}

void Dashed(ImDrawList* dl, const std::vector<ImVec2>& pts, float dash, float gap, float phase, ImU32 col,
            float thickness) {
    const float period = dash + gap;
    if (pts.size() < 2 || period <= 0) return;
    // Position within the pattern at the start of the line.
    float along = std::fmod(phase, period);
    if (along < 0) along += period;
    for (size_t i = 1; i < pts.size(); ++i) {
        ImVec2 a = pts[i - 1], b = pts[i];
        float segLen = Len(Sub(b, a));
        if (segLen < 1e-4f) continue;
        ImVec2 dir = Mul(Sub(b, a), 1.0f / segLen);
        float t = 0;
        while (t < segLen) {
            float inPattern = along;
            float step;
            if (inPattern < dash) {
                step = std::min(dash - inPattern, segLen - t);
                dl->AddLine(Add(a, Mul(dir, t)), Add(a, Mul(dir, t + step)), col, thickness);
            } else {
                step = std::min(period - inPattern, segLen - t);
            }
            t += step;
            along = std::fmod(along + step, period);
        }
    }
}

void Pie(ImDrawList* dl, ImVec2 centre, float radius, float a0, float a1, ImU32 col) {
    if (a1 <= a0 || radius <= 0) return;
    int n = std::max(2, int(float(Segments(radius)) * (a1 - a0) / 6.2831853f) + 1);
    dl->PathLineTo(centre);
    dl->PathArcTo(centre, radius, -a1, -a0, n);
    dl->PathFillConvex(col);
}

}  // namespace shapes

}  // namespace drift
