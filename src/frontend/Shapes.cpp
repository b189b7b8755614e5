/*
 * Builds shaded and soft-edged shapes by writing vertices and indices straight into an ImDrawList,
 * or through its path calls for arcs and pies. The hand-written meshes follow one pattern: reserve
 * the exact counts, write the vertices, then index them into triangles. Shading comes from vertex
 * colours blended across each triangle, and the soft edges of fans, domes and corners from an
 * extra outer ring that fades to zero alpha. Nothing is kept between calls except what lands in
 * the draw list.
 */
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
// Keeps the red, green and blue, so a fringe fades out in its own colour instead of darkening
// towards black.
ImU32 Transparent(ImU32 c) { return c & ~IM_COL32_A_MASK; }
}  // namespace

// Grows with the radius between the two limits: below 5 px it stays at 12, 20 px gives 22, 50 px
// gives 40, and from about 144 px it stays at 96.
int Segments(float radius) { return std::clamp(int(radius * 0.6f) + 10, 12, 96); }

int CornerSegments(float radius) {
    // Each segment's chord strays from the arc by at most 0.3 px (ImGui's own tolerance): past that
    // more triangles change no pixel worth seeing and cost the software renderer one setup each.
    if (radius <= 0.3f) return 3;
    // A chord spanning angle s strays r * (1 - cos(s / 2)) from its arc; setting that to 0.3 gives
    // this step. The early return above also keeps acos within its domain and avoids dividing by
    // zero.
    const float step = 2 * std::acos(1 - 0.3f / radius);
    // A radius of 10 px gives a step of 0.49 and a quotient of 3.2, so 4 segments. The small
    // subtraction stops rounding error from lifting a whole quotient to the next number. Above
    // roughly 97 px the cap of 10 wins over the tolerance.
    return std::clamp(int(std::ceil(1.5707963f / step - 1e-3f)), 3, 10);
}

// Each outline edge makes three triangles: one to the centre and two for the fringe strip outside
// it. Twelve points therefore take 108 indices and 25 vertices. outlineCols needs an entry for
// each outline point; fewer than three points draw nothing.
void FillFan(ImDrawList* dl, ImVec2 centre, const std::vector<ImVec2>& outline, ImU32 centreCol,
             const std::vector<ImU32>& outlineCols, float fringe) {
    const int n = int(outline.size());
    if (n < 3) return;
    // The font atlas's white texel leaves the vertex colours untinted.
    const ImVec2 uv = dl->_Data->TexUvWhitePixel;
    // Vertices: centre, n outline points, n fringe points.
    dl->PrimReserve(n * 3 + n * 6, 1 + 2 * n);
    // Read after PrimReserve, which may start a new vertex offset and reset the counter, and
    // before the writes, which advance it.
    const ImDrawIdx base = ImDrawIdx(dl->_VtxCurrentIdx);
    dl->PrimWriteVtx(centre, uv, centreCol);
    for (int i = 0; i < n; ++i) dl->PrimWriteVtx(outline[size_t(i)], uv, outlineCols[size_t(i)]);
    for (int i = 0; i < n; ++i) {
        ImVec2 d = Sub(outline[size_t(i)], centre);
        float l = Len(d);
        // Pushes the point outwards along its ray from the centre by `fringe` pixels. A point on
        // the centre has no direction, so its fringe vertex stays put and no division by zero
        // occurs.
        ImVec2 out = l > 1e-3f ? Add(outline[size_t(i)], Mul(d, fringe / l)) : outline[size_t(i)];
        dl->PrimWriteVtx(out, uv, Transparent(outlineCols[size_t(i)]));
    }
    for (int i = 0; i < n; ++i) {
        // The last point joins back to the first, closing the ring.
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

namespace {
// A quarter disc at c from angle a0, a quarter turn on; its arc gets a one-pixel soft edge.
void Corner(ImDrawList* dl, ImVec2 c, float r, float a0, ImU32 col) {
    // The arc is open, so n segments need n + 1 points on each ring and nothing wraps round. With
    // n = 3 the rim is vertices 1 to 4 and the fringe 5 to 8, counted from base. The two straight
    // sides get no fringe because they meet the rectangles of RoundRect.
    const int n = CornerSegments(r);
    const ImVec2 uv = dl->_Data->TexUvWhitePixel;
    dl->PrimReserve(n * 3 + n * 6, 1 + 2 * (n + 1));
    const ImDrawIdx base = ImDrawIdx(dl->_VtxCurrentIdx);
    dl->PrimWriteVtx(c, uv, col);
    for (int i = 0; i <= n; ++i) {
        float a = a0 + 1.5707963f * float(i) / float(n);
        dl->PrimWriteVtx({c.x + std::cos(a) * r, c.y - std::sin(a) * r}, uv, col);
    }
    for (int i = 0; i <= n; ++i) {
        float a = a0 + 1.5707963f * float(i) / float(n);
        dl->PrimWriteVtx({c.x + std::cos(a) * (r + 1), c.y - std::sin(a) * (r + 1)}, uv, Transparent(col));
    }
    for (int i = 0; i < n; ++i) {
        ImDrawIdx a = ImDrawIdx(base + 1 + i), b = ImDrawIdx(base + 2 + i);
        ImDrawIdx fa = ImDrawIdx(base + 2 + n + i), fb = ImDrawIdx(base + 3 + n + i);
        dl->PrimWriteIdx(base), dl->PrimWriteIdx(a), dl->PrimWriteIdx(b);
        dl->PrimWriteIdx(a), dl->PrimWriteIdx(fa), dl->PrimWriteIdx(fb);
        dl->PrimWriteIdx(a), dl->PrimWriteIdx(fb), dl->PrimWriteIdx(b);
    }
}
}  // namespace

void RoundRect(ImDrawList* dl, ImVec2 min, ImVec2 max, ImU32 col, float r, bool top, bool bottom) {
    // Whole pixels everywhere, so the rectangles and the fans meet without a seam.
    min = {std::round(min.x), std::round(min.y)};
    max = {std::round(max.x), std::round(max.y)};
    // At most half the shorter side, so opposite corners cannot overlap, and floored to stay on
    // whole pixels: a 101 by 31 rectangle asked for 20 gets 15.
    r = std::floor(std::min(r, std::min(max.x - min.x, max.y - min.y) * 0.5f));
    if (r < 1.5f || (!top && !bottom)) {
        dl->AddRectFilled(min, max, col);
        return;
    }
    // The pieces meet without overlapping, so a translucent colour is not blended twice. A side
    // that is not rounded has the middle rectangle run right to its edge.
    const float rt = top ? r : 0, rb = bottom ? r : 0;
    dl->AddRectFilled({min.x, min.y + rt}, {max.x, max.y - rb}, col);
    if (top) {
        dl->AddRectFilled({min.x + r, min.y}, {max.x - r, min.y + r}, col);
        // Start angles go counter-clockwise as seen: 0 for top right, then a quarter turn more
        // each for top left, bottom left and bottom right.
        Corner(dl, {max.x - r, min.y + r}, r, 0, col);
        Corner(dl, {min.x + r, min.y + r}, r, 1.5707963f, col);
    }
    if (bottom) {
        dl->AddRectFilled({min.x + r, max.y - r}, {max.x - r, max.y}, col);
        Corner(dl, {min.x + r, max.y - r}, r, 3.1415927f, col);
        Corner(dl, {max.x - r, max.y - r}, r, 4.712389f, col);
    }
}

// Works like FillFan with one more ring, so each outline edge takes five triangles: one at the
// centre, two between the rings and two in the fringe. innerCols and outlineCols both need an
// entry per outline point. With innerScale 0.5, a point 10 px from the centre gets its inner
// vertex at 5 px.
void FillDome(ImDrawList* dl, ImVec2 centre, const std::vector<ImVec2>& outline, ImU32 centreCol,
              const std::vector<ImU32>& innerCols, const std::vector<ImU32>& outlineCols, float innerScale, float fringe) {
    const int n = int(outline.size());
    if (n < 3) return;
    const ImVec2 uv = dl->_Data->TexUvWhitePixel;
    // Vertices: centre, n inner, n outline, n fringe.
    dl->PrimReserve(n * 3 + n * 6 + n * 6, 1 + 3 * n);
    const ImDrawIdx base = ImDrawIdx(dl->_VtxCurrentIdx);
    dl->PrimWriteVtx(centre, uv, centreCol);
    for (int i = 0; i < n; ++i)
        dl->PrimWriteVtx(Add(centre, Mul(Sub(outline[size_t(i)], centre), innerScale)), uv, innerCols[size_t(i)]);
    for (int i = 0; i < n; ++i) dl->PrimWriteVtx(outline[size_t(i)], uv, outlineCols[size_t(i)]);
    for (int i = 0; i < n; ++i) {
        ImVec2 d = Sub(outline[size_t(i)], centre);
        float l = Len(d);
        ImVec2 out = l > 1e-3f ? Add(outline[size_t(i)], Mul(d, fringe / l)) : outline[size_t(i)];
        dl->PrimWriteVtx(out, uv, Transparent(outlineCols[size_t(i)]));
    }
    // a and b lie on the inner ring, c and d opposite them on the outer one; the quad is split
    // along a-d.
    auto quad = [&](ImDrawIdx a, ImDrawIdx b, ImDrawIdx c, ImDrawIdx d) {
        dl->PrimWriteIdx(a), dl->PrimWriteIdx(c), dl->PrimWriteIdx(d);
        dl->PrimWriteIdx(a), dl->PrimWriteIdx(d), dl->PrimWriteIdx(b);
    };
    for (int i = 0; i < n; ++i) {
        int j = (i + 1) % n;
        ImDrawIdx in0 = ImDrawIdx(base + 1 + i), in1 = ImDrawIdx(base + 1 + j);
        ImDrawIdx o0 = ImDrawIdx(base + 1 + n + i), o1 = ImDrawIdx(base + 1 + n + j);
        ImDrawIdx f0 = ImDrawIdx(base + 1 + 2 * n + i), f1 = ImDrawIdx(base + 1 + 2 * n + j);
        dl->PrimWriteIdx(base), dl->PrimWriteIdx(in0), dl->PrimWriteIdx(in1);
        quad(in0, in1, o0, o1);
        quad(o0, o1, f0, f1);
    }
}

// The rim has no fringe, so an outer colour that is not clear ends in a hard edge. A positive
// `segments` overrides the count derived from the radius.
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

// Samples n + 1 angles on both radii, so a full circle repeats its first point at the end instead
// of wrapping. Empty or reversed radii or angles draw nothing.
void Annulus(ImDrawList* dl, ImVec2 centre, float r0, float r1, ImU32 c0, ImU32 c1, int segments, float a0,
             float a1, const ImVec4* clip) {
    if (r1 <= r0 || a1 <= a0) return;
    const int n = segments > 0 ? segments : Segments(r1);
    std::vector<ImVec2> inner(size_t(n + 1)), outer(size_t(n + 1));
    for (int i = 0; i <= n; ++i) {
        float a = a0 + (a1 - a0) * float(i) / float(n);
        float c = std::cos(a), s = std::sin(a);
        inner[size_t(i)] = {centre.x + c * r0, centre.y - s * r0};
        outer[size_t(i)] = {centre.x + c * r1, centre.y - s * r1};
    }
    // Compares the piece's bounding box with the clip rectangle. The test errs towards drawing: a
    // piece is kept when its box touches the clip even if the piece itself does not.
    auto visible = [&](int i) {
        if (!clip) return true;
        const ImVec2 p[4] = {inner[size_t(i)], inner[size_t(i + 1)], outer[size_t(i)], outer[size_t(i + 1)]};
        float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
        for (const ImVec2& q : p) x0 = std::min(x0, q.x), x1 = std::max(x1, q.x), y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
        return x1 >= clip->x && y1 >= clip->y && x0 <= clip->z && y0 <= clip->w;
    };
    // Counted first because PrimReserve must be given exactly what the loop below writes; both
    // passes use the same test.
    int shown = 0;
    for (int i = 0; i < n; ++i) shown += visible(i) ? 1 : 0;
    if (shown == 0) return;
    const ImVec2 uv = dl->_Data->TexUvWhitePixel;
    dl->PrimReserve(shown * 6, shown * 4);
    for (int i = 0; i < n; ++i) {
        if (!visible(i)) continue;
        // Each piece owns its four vertices, so leaving out a neighbour never disturbs its
        // indices.
        const ImDrawIdx k = ImDrawIdx(dl->_VtxCurrentIdx);
        dl->PrimWriteVtx(inner[size_t(i)], uv, c0);
        dl->PrimWriteVtx(outer[size_t(i)], uv, c1);
        dl->PrimWriteVtx(inner[size_t(i + 1)], uv, c0);
        dl->PrimWriteVtx(outer[size_t(i + 1)], uv, c1);
        dl->PrimWriteIdx(k), dl->PrimWriteIdx(ImDrawIdx(k + 1)), dl->PrimWriteIdx(ImDrawIdx(k + 3));
        dl->PrimWriteIdx(k), dl->PrimWriteIdx(ImDrawIdx(k + 3)), dl->PrimWriteIdx(ImDrawIdx(k + 2));
    }
}

void Arc(ImDrawList* dl, ImVec2 centre, float radius, float a0, float a1, ImU32 col, float thickness) {
    if (a1 <= a0 || radius <= 0) return;
    // The arc takes its share of a full circle's segments, at least 2: radius 50 has 40 for the
    // circle, so a sweep of 2 radians gets 13.
    int n = std::max(2, int(float(Segments(radius)) * (a1 - a0) / 6.2831853f) + 1);
    // Screen y points down: negate the angles so they turn counter-clockwise as seen.
    dl->PathArcTo(centre, radius, -a0, -a1, n);
    dl->PathStroke(col, 0, thickness);
}

// Walks the line with `along`, the position inside the dash-and-gap pattern, carried over from
// segment to segment so that a dash can continue round a joint. With dash 6 and gap 4, a first
// segment of 8 px draws 6, skips 2, and the next segment starts with the 2 px of gap still left.
void Dashed(ImDrawList* dl, const std::vector<ImVec2>& pts, float dash, float gap, float phase, ImU32 col,
            float thickness, ImVec4 clip) {
    // True only when both ends lie beyond the same side of the clip, so a line that crosses the
    // clip is never dropped.
    auto outside = [&](ImVec2 a, ImVec2 b) {
        return (a.x < clip.x && b.x < clip.x) || (a.x > clip.z && b.x > clip.z) || (a.y < clip.y && b.y < clip.y) ||
               (a.y > clip.w && b.y > clip.w);
    };
    const float period = dash + gap;
    if (pts.size() < 2 || period <= 0) return;
    // Position within the pattern at the start of the line.
    float along = std::fmod(phase, period);
    // fmod keeps the sign of the phase: with a period of 10, a phase of -3 becomes 7. A larger
    // phase moves the dashes towards the start of the line.
    if (along < 0) along += period;
    for (size_t i = 1; i < pts.size(); ++i) {
        ImVec2 a = pts[i - 1], b = pts[i];
        float segLen = Len(Sub(b, a));
        // Too short to give a direction; skipping it avoids dividing by almost zero.
        if (segLen < 1e-4f) continue;
        if (outside(a, b)) {
            // Advances the pattern over the whole segment at once, which spares the dash-by-dash
            // walk far off screen and keeps later dashes in place.
            along = std::fmod(along + segLen, period);
            continue;
        }
        ImVec2 dir = Mul(Sub(b, a), 1.0f / segLen);
        float t = 0;
        while (t < segLen) {
            float inPattern = along;
            float step;
            if (inPattern < dash) {
                // Each step ends at the end of the dash or of the segment, whichever comes first;
                // the gap branch does the same.
                step = std::min(dash - inPattern, segLen - t);
                ImVec2 d0 = Add(a, Mul(dir, t)), d1 = Add(a, Mul(dir, t + step));
                if (!outside(d0, d1)) dl->AddLine(d0, d1, col, thickness);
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
    // The centre comes first, as the tip from which the convex fill fans out. The arc then runs
    // from -a1 up to -a0, which is clockwise on screen, the order ImGui's smooth edges need.
    dl->PathLineTo(centre);
    dl->PathArcTo(centre, radius, -a1, -a0, n);
    dl->PathFillConvex(col);
}

}  // namespace shapes

}  // namespace drift
