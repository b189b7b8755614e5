#pragma once
// Drawing primitives the game's procedural art is made of, in output pixels, on top of ImDrawList:
// shaded star-shaped fills with a soft edge, glows, arcs, dashed lines.
#include <imgui.h>

#include <vector>

namespace drift {

namespace shapes {

// A star-shaped outline (every point visible from the centre) filled as a fan: `centreCol` at the
// centre, each outline point with its own colour, and a one-pixel fade outside so edges are smooth.
void FillFan(ImDrawList* dl, ImVec2 centre, const std::vector<ImVec2>& outline, ImU32 centreCol,
             const std::vector<ImU32>& outlineCols, float fringe = 1.0f);
// FillFan with a second ring of vertices part way in (the outline pulled towards the centre by
// innerScale, coloured innerCols), so shading across the shape is a smooth dome, not facets.
void FillDome(ImDrawList* dl, ImVec2 centre, const std::vector<ImVec2>& outline, ImU32 centreCol,
              const std::vector<ImU32>& innerCols, const std::vector<ImU32>& outlineCols, float innerScale,
              float fringe = 1.0f);
// A disc fading from `inner` at the centre to `outer` at the rim (a glow when outer is clear).
void RadialDisc(ImDrawList* dl, ImVec2 centre, float radius, ImU32 inner, ImU32 outer, int segments = 0);
// A band between two radii, with a colour at each radius (fog edges, halos, rings).
// Pieces wholly outside `clip` (min x, min y, max x, max y), when given, are left out.
void Annulus(ImDrawList* dl, ImVec2 centre, float r0, float r1, ImU32 c0, ImU32 c1, int segments = 0,
             float a0 = 0, float a1 = 6.2831853f, const ImVec4* clip = nullptr);
// A stroked arc from angle a0 to a1 (radians, counter-clockwise on screen from +x).
void Arc(ImDrawList* dl, ImVec2 centre, float radius, float a0, float a1, ImU32 col, float thickness);
// A polyline cut into dashes of `dash` pixels with `gap` between them, the pattern shifted by `phase`
// pixels along the line. Dashes wholly outside `clip` (min, max) are not drawn; the pattern still
// runs through them.
void Dashed(ImDrawList* dl, const std::vector<ImVec2>& pts, float dash, float gap, float phase, ImU32 col,
            float thickness, ImVec4 clip);

// Turns off ImGui's anti-aliased lines and fills for a block: much less geometry, for shapes where
// soft edges do not show (wide faint bands, thick dashes, glows).
class NoAntiAlias {
public:
    explicit NoAntiAlias(ImDrawList* dl) : dl_(dl), flags_(dl->Flags) {
        dl->Flags &= ~(ImDrawListFlags_AntiAliasedLines | ImDrawListFlags_AntiAliasedLinesUseTex |
                       ImDrawListFlags_AntiAliasedFill);
    }
    ~NoAntiAlias() { dl_->Flags = flags_; }
    NoAntiAlias(const NoAntiAlias&) = delete;
    NoAntiAlias& operator=(const NoAntiAlias&) = delete;

private:
    ImDrawList* dl_;
    ImDrawListFlags flags_;
};
// A filled pie slice from angle a0 to a1 (radial fill amounts).
void Pie(ImDrawList* dl, ImVec2 centre, float radius, float a0, float a1, ImU32 col);
// An axis-aligned rounded rectangle made of plain rectangles and four small corner fans (whose round
// edges alone are smoothed): far cheaper to fill than one big fan, the same to look at.
// top / bottom: which corners are rounded.
void RoundRect(ImDrawList* dl, ImVec2 min, ImVec2 max, ImU32 col, float rounding, bool top = true, bool bottom = true);
// Segments for a circle of the given pixel radius: smooth but not wasteful.
int Segments(float radius);
// Segments for a quarter circle (a rounded corner) of the given pixel radius: 3 to 10.
int CornerSegments(float radius);

}  // namespace shapes

}  // namespace drift
