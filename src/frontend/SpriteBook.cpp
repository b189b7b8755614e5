/*
 * Turns a sprite key into a picture made of ImGui draw-list shapes. The painters share one
 * signature, and the constructor files them in a map under one or more keys; AddRock puts more
 * painters in that map, while AddShip fills a second map of ship looks. Draw reduces the rectangle
 * to a centre and a size, then tries the painters, the ship looks, the "ship_" prefix and finally
 * a plain panel, stopping at the first match. Rocks and ships have to be added before they are
 * drawn, or their keys fall through to the later choices.
 */
#include "frontend/SpriteBook.h"

#include <cmath>
#include <vector>

#include "frontend/Palette.h"
#include "frontend/RockArt.h"
#include "frontend/Shapes.h"
#include "frontend/ShipArt.h"

namespace drift {

namespace {

// A full turn in radians. Screen y grows downwards, so in the painters that add sin to c.y a
// growing angle turns clockwise.
constexpr float kTau = 6.2831853f;

// Multiplies channel by channel, alpha included, so a white tint changes nothing and 0.8 red under
// a 0.5 tint becomes 0.4.
Color Tinted(Color c, Color tint) { return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a}; }
// Tints and packs in one step. Painters pass plain white wherever the tint alone should decide the
// colour.
ImU32 T(Color c, Color tint) { return ToU32(Tinted(c, tint)); }

// A five-pointed star, point up: a fan from the centre colour to the rim colour.
void FiveStar(ImDrawList* dl, ImVec2 c, float outer, float inner, ImU32 centre, ImU32 rim) {
    std::vector<ImVec2> pts;
    for (int i = 0; i < 10; ++i) {
        // Points lie 36 degrees apart, and the quarter turn taken off puts point 0 straight up.
        // Even points use the outer radius and odd ones the inner.
        float a = kTau * float(i) / 10 - kTau / 4;
        float r = i % 2 ? inner : outer;
        pts.push_back({c.x + std::cos(a) * r, c.y + std::sin(a) * r});
    }
    // The outline has notches, so it is filled as a fan about the centre, which ImGui's convex
    // fill could not do properly.
    shapes::FillFan(dl, c, pts, centre, std::vector<ImU32>(pts.size(), rim));
}

// Layers go back to front: a dark disc shifted down shows as the coin's thickness, the gradient
// disc sits up and to the left as if lit from there, then come the ring and the star. The last
// parameter is the time, left unnamed in painters that stand still.
void Coin(ImDrawList* dl, ImVec2 c, float s, Color tint, double) {
    float r = s * 0.46f;
    dl->AddCircleFilled({c.x, c.y + r * 0.08f}, r, T({0.62f, 0.40f, 0.06f, 1}, tint), shapes::Segments(r));
    shapes::RadialDisc(dl, {c.x - r * 0.2f, c.y - r * 0.25f}, r * 1.05f, T({1, 0.93f, 0.55f, 1}, tint),
                       T({0.93f, 0.66f, 0.12f, 1}, tint));
    // The ring's width never drops below one pixel: at s = 20, r is 9.2 and 9% of it is 0.83,
    // which is raised to 1.
    dl->AddCircle(c, r * 0.72f, T({0.75f, 0.50f, 0.08f, 0.9f}, tint), shapes::Segments(r), std::max(1.0f, r * 0.09f));
    // An embossed star in the middle.
    FiveStar(dl, c, 0.45f * r, 0.2f * r, T({0.85f, 0.6f, 0.1f, 1}, tint), T({0.80f, 0.55f, 0.08f, 1}, tint));
}

// All facets are built from seven shared corners, so neighbouring ones meet without gaps. The quad
// is laid down first as the crown, and the facets below it fan out to the bottom tip b.
void Gem(ImDrawList* dl, ImVec2 c, float s, Color tint, double) {
    float w = s * 0.46f, h = s * 0.42f;
    ImVec2 tl{c.x - w * 0.55f, c.y - h * 0.7f}, tr{c.x + w * 0.55f, c.y - h * 0.7f};
    ImVec2 l{c.x - w, c.y - h * 0.15f}, r{c.x + w, c.y - h * 0.15f}, b{c.x, c.y + h};
    ImVec2 ml{c.x - w * 0.3f, c.y - h * 0.15f}, mr{c.x + w * 0.3f, c.y - h * 0.15f};
    Color base = palette::kGem;
    dl->AddQuadFilled(tl, tr, r, l, T(Shade(base, 1.15f), tint));
    dl->AddTriangleFilled(l, ml, b, T(Shade(base, 0.75f), tint));
    dl->AddTriangleFilled(ml, mr, b, T(Shade(base, 0.95f), tint));
    dl->AddTriangleFilled(mr, r, b, T(Shade(base, 0.6f), tint));
    // Goes over the quad already drawn, so it must come after it; the matching corner on the right
    // keeps the quad's own shade.
    dl->AddTriangleFilled(tl, ml, l, T(Shade(base, 1.35f), tint));
    dl->AddLine(tl, ml, T({1, 1, 1, 0.35f}, tint), std::max(1.0f, s * 0.02f));
    dl->AddLine(tr, mr, T({1, 1, 1, 0.35f}, tint), std::max(1.0f, s * 0.02f));
}

// Pure white, so the tint is exactly the colour seen.
void Disc(ImDrawList* dl, ImVec2 c, float s, Color tint, double) {
    dl->AddCircleFilled(c, s * 0.5f, T({1, 1, 1, 1}, tint), shapes::Segments(s * 0.5f));
}

// The tutorial's pilot: a helmeted head with a glowing visor and a headset, shoulders below.
void Pilot(ImDrawList* dl, ImVec2 c, float s, Color tint, double t) {
    // The shoulders go first so that the helmet overlaps them.
    dl->AddCircleFilled({c.x, c.y + s * 0.52f}, s * 0.4f, T({0.28f, 0.36f, 0.55f, 1}, tint), 32);
    dl->AddCircleFilled({c.x, c.y - s * 0.06f}, s * 0.33f, T({0.86f, 0.89f, 0.95f, 1}, tint), 32);
    dl->AddCircle({c.x, c.y - s * 0.06f}, s * 0.33f, T({0.55f, 0.62f, 0.75f, 1}, tint), 32, std::max(1.0f, s * 0.03f));
    dl->AddRectFilled({c.x - s * 0.24f, c.y - s * 0.16f}, {c.x + s * 0.24f, c.y + s * 0.06f},
                      T({0.20f, 0.75f, 0.95f, 1}, tint), s * 0.1f);
    dl->AddRectFilled({c.x - s * 0.18f, c.y - s * 0.13f}, {c.x + s * 0.02f, c.y - s * 0.07f}, T({1, 1, 1, 0.55f}, tint),
                      s * 0.03f);
    // The headset's lamp dims for the first 0.15 of every 4 units of time: t = 8.1 leaves 0.1 and
    // gives alpha 0.3, t = 9 leaves 1 and gives full alpha. The tint's alpha still multiplies the
    // result.
    const float blink = std::fmod(float(t), 4.0f) < 0.15f ? 0.3f : 1.0f;
    dl->AddCircleFilled({c.x + s * 0.35f, c.y - s * 0.06f}, s * 0.07f, T({1.0f, 0.72f, 0.25f, blink}, tint), 12);
    dl->AddLine({c.x + s * 0.35f, c.y - s * 0.06f}, {c.x + s * 0.2f, c.y + s * 0.2f}, T({0.55f, 0.62f, 0.75f, 1}, tint),
                std::max(1.0f, s * 0.03f));
}

// The stroke is centred on its radius, so at normal sizes its outer edge lies at 0.45 + 0.04 =
// 0.49 of s, just inside the square. Below about s = 19 the 1.5 pixel minimum takes over.
void Ring(ImDrawList* dl, ImVec2 c, float s, Color tint, double) {
    dl->AddCircle(c, s * 0.45f, T({1, 1, 1, 1}, tint), shapes::Segments(s * 0.5f), std::max(1.5f, s * 0.08f));
}

// The rim is white with zero alpha, not black, so the glow fades out without turning darker on the
// way.
void Glow(ImDrawList* dl, ImVec2 c, float s, Color tint, double) {
    shapes::RadialDisc(dl, c, s * 0.5f, T({1, 1, 1, 0.9f}, tint), T({1, 1, 1, 0}, tint));
}

// The outer points reach half of s, so the top one touches the edge of the square.
void Star(ImDrawList* dl, ImVec2 c, float s, Color tint, double) {
    FiveStar(dl, c, 0.5f * s, 0.21f * s, T({1, 0.95f, 0.6f, 1}, tint), T({1, 0.78f, 0.2f, 1}, tint));
}

// One open polyline instead of two lines, so the strokes are joined at the corner. The middle
// point has the largest y and is therefore the lowest.
void Check(ImDrawList* dl, ImVec2 c, float s, Color tint, double) {
    ImVec2 pts[3] = {{c.x - s * 0.32f, c.y}, {c.x - s * 0.08f, c.y + s * 0.24f}, {c.x + s * 0.34f, c.y - s * 0.26f}};
    dl->AddPolyline(pts, 3, T({1, 1, 1, 1}, tint), 0, s * 0.14f);
}

// The arms run to 0.28 of s on both axes, which is about 0.40 of s along the diagonal.
void Cross(ImDrawList* dl, ImVec2 c, float s, Color tint, double) {
    float d = s * 0.28f, t = s * 0.13f;
    dl->AddLine({c.x - d, c.y - d}, {c.x + d, c.y + d}, T({1, 1, 1, 1}, tint), t);
    dl->AddLine({c.x - d, c.y + d}, {c.x + d, c.y - d}, T({1, 1, 1, 1}, tint), t);
}

void Plus(ImDrawList* dl, ImVec2 c, float s, Color tint, double) {
    float d = s * 0.32f, t = s * 0.13f;
    dl->AddLine({c.x - d, c.y}, {c.x + d, c.y}, T({1, 1, 1, 1}, tint), t);
    dl->AddLine({c.x, c.y - d}, {c.x, c.y + d}, T({1, 1, 1, 1}, tint), t);
}

// Uses the same reach and thickness as the bar in Plus, so the two icons match when shown as a
// pair.
void Minus(ImDrawList* dl, ImVec2 c, float s, Color tint, double) {
    float d = s * 0.32f;
    dl->AddLine({c.x - d, c.y}, {c.x + d, c.y}, T({1, 1, 1, 1}, tint), s * 0.13f);
}

// The angle is in radians, anticlockwise from pointing right, because p negates y. For a quarter
// turn the tip (0.36, 0) lands at c.y - 0.36 * s, straight up. It takes an angle where painters
// take the time, so the constructor wraps it in lambdas.
void Arrow(ImDrawList* dl, ImVec2 c, float s, Color tint, float angle) {
    float ca = std::cos(angle), sa = std::sin(angle);
    auto p = [&](float x, float y) { return ImVec2{c.x + (x * ca - y * sa) * s, c.y - (x * sa + y * ca) * s}; };
    dl->AddTriangleFilled(p(0.36f, 0), p(-0.1f, 0.34f), p(-0.1f, -0.34f), T({1, 1, 1, 1}, tint));
    dl->AddRectFilled(p(-0.36f, 0.12f), p(-0.08f, -0.12f), T({1, 1, 1, 1}, tint));
    // Corners are listed in order around the shaft, as a convex fill needs, and each has been
    // through p, so the shaft turns with the head. It runs 0.02 of s into the head to leave no
    // seam.
    ImVec2 q[4] = {p(-0.36f, 0.12f), p(-0.08f, 0.12f), p(-0.08f, -0.12f), p(-0.36f, -0.12f)};
    dl->AddConvexPolyFilled(q, 4, T({1, 1, 1, 1}, tint));
}

void Lock(ImDrawList* dl, ImVec2 c, float s, Color tint, double) {
    dl->AddRectFilled({c.x - s * 0.3f, c.y - s * 0.05f}, {c.x + s * 0.3f, c.y + s * 0.38f}, T({1, 1, 1, 1}, tint),
                      s * 0.06f);
    // With y growing down, the angles from half a turn to a full turn pass over the top, which
    // gives the shackle. PathStroke also empties the path, so the next path shape starts fresh.
    dl->PathArcTo({c.x, c.y - s * 0.08f}, s * 0.2f, 3.14159f, 6.28318f, 12);
    dl->PathStroke(T({1, 1, 1, 1}, tint), 0, s * 0.09f);
    // Black times any tint is still black, so the keyhole darkens the body whatever the colour.
    dl->AddCircleFilled({c.x, c.y + s * 0.15f}, s * 0.06f, T({0, 0, 0, 0.5f}, tint), 10);
}

void Cog(ImDrawList* dl, ImVec2 c, float s, Color tint, double) {
    std::vector<ImVec2> pts;
    std::vector<ImU32> cols;
    for (int i = 0; i < 32; ++i) {
        float a = kTau * float(i) / 32;
        // The radius changes every two points: 0 and 1 are out, 2 and 3 are in, and so on. The 32
        // points therefore make 8 flat-topped teeth.
        float r = ((i / 2) % 2 ? 0.34f : 0.46f) * s;
        pts.push_back({c.x + std::cos(a) * r, c.y + std::sin(a) * r});
        cols.push_back(T({1, 1, 1, 1}, tint));
    }
    // A fan again, because the gaps between the teeth make the outline concave.
    shapes::FillFan(dl, c, pts, T({1, 1, 1, 1}, tint), cols);
    // The hub is painted on top, not cut out, so it hides what lies behind the cog.
    dl->AddCircleFilled(c, s * 0.15f, T({0.1f, 0.13f, 0.2f, 1}, tint), 16);
}

// An upper quad and a lower triangle that share the left corner at (-0.28, 0.04) of s. The accent
// colour is built in, so only a white tint shows it unchanged.
void Bolt(ImDrawList* dl, ImVec2 c, float s, Color tint, double) {
    ImVec2 a[4] = {{c.x + s * 0.12f, c.y - s * 0.48f}, {c.x + s * 0.06f, c.y - s * 0.02f}, {c.x - s * 0.28f, c.y + s * 0.04f},
                   {c.x - s * 0.1f, c.y - s * 0.48f}};
    ImVec2 b[4] = {{c.x - s * 0.1f, c.y + s * 0.48f}, {c.x - s * 0.04f, c.y + s * 0.0f}, {c.x + s * 0.3f, c.y - s * 0.06f},
                   {c.x + s * 0.08f, c.y + s * 0.48f}};
    dl->AddConvexPolyFilled(a, 4, T(palette::kAccent, tint));
    dl->AddTriangleFilled(b[0], b[2], {c.x - s * 0.28f, c.y + s * 0.04f}, T(palette::kAccent, tint));
}

void Flask(ImDrawList* dl, ImVec2 c, float s, Color tint, double) {
    ImVec2 body[4] = {{c.x - s * 0.1f, c.y - s * 0.1f}, {c.x + s * 0.1f, c.y - s * 0.1f}, {c.x + s * 0.36f, c.y + s * 0.4f},
                      {c.x - s * 0.36f, c.y + s * 0.4f}};
    dl->AddConvexPolyFilled(body, 4, T({0.45f, 0.95f, 0.6f, 1}, tint));
    // The neck reaches 0.02 of s below the top of the body, so no gap shows between them, and the
    // lip then covers the neck's upper end.
    dl->AddRectFilled({c.x - s * 0.1f, c.y - s * 0.42f}, {c.x + s * 0.1f, c.y - s * 0.08f}, T({0.85f, 0.9f, 1, 1}, tint));
    dl->AddRectFilled({c.x - s * 0.16f, c.y - s * 0.46f}, {c.x + s * 0.16f, c.y - s * 0.38f}, T({1, 1, 1, 1}, tint), 2);
    dl->AddCircleFilled({c.x - s * 0.06f, c.y + s * 0.22f}, s * 0.05f, T({1, 1, 1, 0.7f}, tint), 10);
}

void Cart(ImDrawList* dl, ImVec2 c, float s, Color tint, double) {
    ImVec2 basket[4] = {{c.x - s * 0.36f, c.y - s * 0.22f}, {c.x + s * 0.4f, c.y - s * 0.22f}, {c.x + s * 0.3f, c.y + s * 0.12f},
                        {c.x - s * 0.26f, c.y + s * 0.12f}};
    dl->AddConvexPolyFilled(basket, 4, T({1, 1, 1, 1}, tint));
    // The handle ends exactly on the basket's upper left corner; moving one means moving the
    // other.
    dl->AddLine({c.x - s * 0.48f, c.y - s * 0.34f}, {c.x - s * 0.36f, c.y - s * 0.22f}, T({1, 1, 1, 1}, tint), s * 0.06f);
    dl->AddCircleFilled({c.x - s * 0.18f, c.y + s * 0.28f}, s * 0.08f, T({1, 1, 1, 1}, tint), 12);
    dl->AddCircleFilled({c.x + s * 0.2f, c.y + s * 0.28f}, s * 0.08f, T({1, 1, 1, 1}, tint), 12);
}

void Vault(ImDrawList* dl, ImVec2 c, float s, Color tint, double) {
    dl->AddRectFilled({c.x - s * 0.42f, c.y - s * 0.38f}, {c.x + s * 0.42f, c.y + s * 0.38f}, T({0.7f, 0.75f, 0.85f, 1}, tint),
                      s * 0.08f);
    dl->AddCircle(c, s * 0.22f, T({0.25f, 0.3f, 0.4f, 1}, tint), 20, s * 0.07f);
    for (int i = 0; i < 4; ++i) {
        // 0.785 is an eighth of a turn, which sets the four spokes as an X. At 0.2 of s they end
        // within the wheel's stroke, whose inner edge is at 0.185.
        float a = kTau * float(i) / 4 + 0.785f;
        dl->AddLine(c, {c.x + std::cos(a) * s * 0.2f, c.y + std::sin(a) * s * 0.2f}, T({0.25f, 0.3f, 0.4f, 1}, tint),
                    s * 0.05f);
    }
}

void Box(ImDrawList* dl, ImVec2 c, float s, Color tint, double) {
    dl->AddRectFilled({c.x - s * 0.4f, c.y - s * 0.15f}, {c.x + s * 0.4f, c.y + s * 0.4f}, T({0.75f, 0.45f, 0.95f, 1}, tint),
                      s * 0.05f);
    // The lid is wider than the body by 0.06 of s on each side and overlaps its top by 0.03. The
    // ribbon comes last because it runs over both.
    dl->AddRectFilled({c.x - s * 0.46f, c.y - s * 0.32f}, {c.x + s * 0.46f, c.y - s * 0.12f}, T({0.9f, 0.6f, 1, 1}, tint),
                      s * 0.05f);
    dl->AddRectFilled({c.x - s * 0.08f, c.y - s * 0.32f}, {c.x + s * 0.08f, c.y + s * 0.4f}, T(palette::kGold, tint));
}

void Trophy(ImDrawList* dl, ImVec2 c, float s, Color tint, double) {
    Color g = palette::kGold;
    // Zero to half a turn is the lower half of the circle, as y grows down. The convex fill closes
    // it along its flat top, and the rectangle that follows starts from that line to make the
    // straight rim.
    dl->PathArcTo({c.x, c.y - s * 0.18f}, s * 0.3f, 0, 3.14159f, 16);
    dl->PathFillConvex(T(g, tint));
    dl->AddRectFilled({c.x - s * 0.3f, c.y - s * 0.4f}, {c.x + s * 0.3f, c.y - s * 0.18f}, T(g, tint));
    // The bowl's lowest point is at 0.12 of s and the stem starts at 0.1, so the two overlap
    // slightly.
    dl->AddRectFilled({c.x - s * 0.05f, c.y + s * 0.1f}, {c.x + s * 0.05f, c.y + s * 0.3f}, T(Shade(g, 0.8f), tint));
    dl->AddRectFilled({c.x - s * 0.22f, c.y + s * 0.3f}, {c.x + s * 0.22f, c.y + s * 0.42f}, T(Shade(g, 0.8f), tint), 2);
    dl->AddCircle({c.x - s * 0.32f, c.y - s * 0.22f}, s * 0.1f, T(g, tint), 12, s * 0.05f);
    dl->AddCircle({c.x + s * 0.32f, c.y - s * 0.22f}, s * 0.1f, T(g, tint), 12, s * 0.05f);
}

void Calendar(ImDrawList* dl, ImVec2 c, float s, Color tint, double) {
    dl->AddRectFilled({c.x - s * 0.38f, c.y - s * 0.34f}, {c.x + s * 0.38f, c.y + s * 0.4f}, T({1, 1, 1, 1}, tint), s * 0.06f);
    // Only the top corners are rounded, so the band follows the page's outline above and ends in a
    // straight edge below.
    dl->AddRectFilled({c.x - s * 0.38f, c.y - s * 0.34f}, {c.x + s * 0.38f, c.y - s * 0.14f}, T({0.9f, 0.3f, 0.3f, 1}, tint),
                      s * 0.06f, ImDrawFlags_RoundCornersTop);
    // Cells are 0.1 by 0.08 of s, spaced 0.2 across and 0.14 down. Columns start at -0.26, -0.06
    // and 0.14, and the last ends at 0.24, inside the page's edge at 0.38.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            dl->AddRectFilled({c.x - s * 0.26f + float(i) * s * 0.2f, c.y - s * 0.04f + float(j) * s * 0.14f},
                              {c.x - s * 0.16f + float(i) * s * 0.2f, c.y + s * 0.04f + float(j) * s * 0.14f},
                              T({0.3f, 0.35f, 0.45f, 1}, tint));
}

// Borrows the ship art with a fixed skiff shape and a pale hull. It does not look in ships_, so
// AddShip has no effect on it.
void Rocket(ImDrawList* dl, ImVec2 c, float s, Color tint, double t) {
    ShipArt::Draw(dl, c, s * 0.9f, -35, "skiff", Tinted({0.9f, 0.92f, 1, 1}, tint), tint.a, 0.8f);
}

void Sound(ImDrawList* dl, ImVec2 c, float s, Color tint, double) {
    ImVec2 body[4] = {{c.x - s * 0.36f, c.y - s * 0.12f}, {c.x - s * 0.16f, c.y - s * 0.12f}, {c.x - s * 0.16f, c.y + s * 0.12f},
                      {c.x - s * 0.36f, c.y + s * 0.12f}};
    dl->AddConvexPolyFilled(body, 4, T({1, 1, 1, 1}, tint));
    dl->AddTriangleFilled({c.x - s * 0.2f, c.y}, {c.x + s * 0.08f, c.y - s * 0.32f}, {c.x + s * 0.08f, c.y + s * 0.32f},
                          T({1, 1, 1, 1}, tint));
    // Both sound waves share the centre of the horn's mouth and span 0.8 radians, about 46
    // degrees, to either side of straight right.
    dl->PathArcTo({c.x + s * 0.08f, c.y}, s * 0.22f, -0.8f, 0.8f, 10);
    dl->PathStroke(T({1, 1, 1, 1}, tint), 0, s * 0.06f);
    dl->PathArcTo({c.x + s * 0.08f, c.y}, s * 0.36f, -0.8f, 0.8f, 12);
    dl->PathStroke(T({1, 1, 1, 1}, tint), 0, s * 0.06f);
}

// The right note is the left one raised by 0.08 of s, head and stem top alike, so the stems are
// equally long and the beam slants. Each stem stands at the right edge of its head.
void Music(ImDrawList* dl, ImVec2 c, float s, Color tint, double) {
    dl->AddCircleFilled({c.x - s * 0.2f, c.y + s * 0.25f}, s * 0.12f, T({1, 1, 1, 1}, tint), 14);
    dl->AddCircleFilled({c.x + s * 0.22f, c.y + s * 0.17f}, s * 0.12f, T({1, 1, 1, 1}, tint), 14);
    dl->AddLine({c.x - s * 0.09f, c.y + s * 0.25f}, {c.x - s * 0.09f, c.y - s * 0.32f}, T({1, 1, 1, 1}, tint), s * 0.06f);
    dl->AddLine({c.x + s * 0.33f, c.y + s * 0.17f}, {c.x + s * 0.33f, c.y - s * 0.4f}, T({1, 1, 1, 1}, tint), s * 0.06f);
    dl->AddLine({c.x - s * 0.09f, c.y - s * 0.32f}, {c.x + s * 0.33f, c.y - s * 0.4f}, T({1, 1, 1, 1}, tint), s * 0.1f);
}

void Info(ImDrawList* dl, ImVec2 c, float s, Color tint, double) {
    dl->AddCircle(c, s * 0.42f, T({1, 1, 1, 1}, tint), 24, s * 0.07f);
    dl->AddCircleFilled({c.x, c.y - s * 0.2f}, s * 0.06f, T({1, 1, 1, 1}, tint), 10);
    dl->AddLine({c.x, c.y - s * 0.05f}, {c.x, c.y + s * 0.24f}, T({1, 1, 1, 1}, tint), s * 0.09f);
}

// The triangle reaches further right than left because its weight lies near the flat side: the
// corners' mean x is about -0.03 of s, close to the centre.
void Play(ImDrawList* dl, ImVec2 c, float s, Color tint, double) {
    dl->AddTriangleFilled({c.x - s * 0.22f, c.y - s * 0.32f}, {c.x + s * 0.34f, c.y}, {c.x - s * 0.22f, c.y + s * 0.32f},
                          T({1, 1, 1, 1}, tint));
}

// A two-armed spiral of dots about a bright core, for the galaxy view's button.
void Galaxy(ImDrawList* dl, ImVec2 c, float s, Color tint, double) {
    const float rim = s * 0.46f;
    for (int arm = 0; arm < 2; ++arm)
        for (int i = 0; i < 14; ++i) {
            // Runs from exactly 0 at the core to 1 at the rim, as 14 dots have 13 steps between
            // them. Radius, angle, dot size and alpha all follow from it.
            float t = float(i) / 13;
            // The second arm starts half a turn from the first, and each winds through 3.4
            // radians, a little over half a turn.
            float a = kTau * 0.5f * float(arm) + t * 3.4f;
            float r = rim * (0.14f + 0.86f * t);
            float dot = s * (0.075f - 0.04f * t);
            dl->AddCircleFilled({c.x + std::cos(a) * r, c.y + std::sin(a) * r}, std::max(dot, 1.0f),
                                T({0.85f, 0.85f, 1, 1 - 0.55f * t}, tint), 8);
        }
    // Drawn last so that the core lies over the innermost dots; its rim has zero alpha and blends
    // into the arms.
    shapes::RadialDisc(dl, c, s * 0.2f, T({1, 0.95f, 0.8f, 1}, tint), T({1, 0.9f, 0.7f, 0}, tint), 16);
}

// ---- Augments: a hexagonal gem outline and one white symbol per effect, tinted by tier colour.

void Hexagon(ImVec2 c, float r, ImVec2 out[6]) {
    for (int i = 0; i < 6; ++i) {
        // The extra twelfth of a turn puts corners at the very top and bottom and leaves the left
        // and right sides upright. Without it the hexagon would lie on a flat side.
        const float a = kTau * float(i) / 6 + kTau / 12;
        out[i] = {c.x + std::cos(a) * r, c.y + std::sin(a) * r};
    }
}

void AugmentOutline(ImDrawList* dl, ImVec2 c, float s, Color tint, double) {
    ImVec2 pts[6];
    Hexagon(c, s * 0.46f, pts);
    dl->AddConvexPolyFilled(pts, 6, T({1, 1, 1, 0.12f}, tint));
    dl->AddPolyline(pts, 6, T({1, 1, 1, 1}, tint), ImDrawFlags_Closed, std::max(1.5f, s * 0.05f));
}

void AugmentGem(ImDrawList* dl, ImVec2 c, float s, Color tint, double) {
    ImVec2 pts[6];
    Hexagon(c, s * 0.42f, pts);
    dl->AddConvexPolyFilled(pts, 6, T({1, 1, 1, 1}, tint));
    ImVec2 inner[6];
    Hexagon(c, s * 0.22f, inner);
    // The grey is multiplied by the tint, so the inner facet is a darker shade of the same colour:
    // a tint of (1, 0.8, 0.2) gives (0.55, 0.44, 0.12).
    dl->AddConvexPolyFilled(inner, 6, T({0.55f, 0.55f, 0.6f, 1}, tint));
}

// Mining speed: a drill bit, point down.
void AugmentMine(ImDrawList* dl, ImVec2 c, float s, Color tint, double) {
    const ImU32 col = T({1, 1, 1, 1}, tint);
    dl->AddRectFilled({c.x - s * 0.16f, c.y - s * 0.46f}, {c.x + s * 0.16f, c.y - s * 0.24f}, col, s * 0.04f);
    dl->AddTriangleFilled({c.x - s * 0.26f, c.y - s * 0.2f}, {c.x + s * 0.26f, c.y - s * 0.2f}, {c.x, c.y + s * 0.48f}, col);
    const ImU32 groove = T({0.25f, 0.25f, 0.3f, 1}, tint);
    for (int i = 0; i < 3; ++i) {
        const float y = c.y - s * 0.08f + float(i) * s * 0.14f;
        // The grooves shorten with the taper of the bit, with half widths of 0.20, 0.14 and 0.08
        // of s from top to bottom.
        const float w = s * (0.2f - 0.06f * float(i));
        dl->AddLine({c.x - w, y}, {c.x + w, y + s * 0.06f}, groove, std::max(1.0f, s * 0.04f));
    }
}

// Ship speed: three chevrons.
void AugmentSpeed(ImDrawList* dl, ImVec2 c, float s, Color tint, double) {
    const ImU32 col = T({1, 1, 1, 1}, tint);
    for (int i = 0; i < 3; ++i) {
        // Each chevron is 0.22 of s deep and the next starts 0.24 further on, so a tip stops just
        // short of the following one's back. The row runs from -0.3 to 0.4.
        const float x = c.x - s * 0.3f + float(i) * s * 0.24f;
        ImVec2 pts[3] = {{x, c.y - s * 0.32f}, {x + s * 0.22f, c.y}, {x, c.y + s * 0.32f}};
        dl->AddPolyline(pts, 3, col, 0, std::max(1.5f, s * 0.1f));
    }
}

// Hold: a crate with its bands.
void AugmentCapacity(ImDrawList* dl, ImVec2 c, float s, Color tint, double) {
    const ImU32 col = T({1, 1, 1, 1}, tint);
    // Dark grey times the tint stays a dark shade of it, so the bands show up on the crate in any
    // bright tier colour.
    const ImU32 band = T({0.3f, 0.3f, 0.35f, 1}, tint);
    dl->AddRectFilled({c.x - s * 0.38f, c.y - s * 0.3f}, {c.x + s * 0.38f, c.y + s * 0.36f}, col, s * 0.05f);
    dl->AddLine({c.x - s * 0.38f, c.y - s * 0.08f}, {c.x + s * 0.38f, c.y - s * 0.08f}, band, std::max(1.0f, s * 0.05f));
    dl->AddLine({c.x, c.y - s * 0.3f}, {c.x, c.y + s * 0.36f}, band, std::max(1.0f, s * 0.05f));
}

// Efficiency: a lens focusing onto a point.
void AugmentEfficiency(ImDrawList* dl, ImVec2 c, float s, Color tint, double) {
    const ImU32 col = T({1, 1, 1, 1}, tint);
    dl->AddCircle(c, s * 0.36f, col, 28, std::max(1.5f, s * 0.08f));
    dl->AddCircleFilled(c, s * 0.12f, col, 16);
    for (int i = 0; i < 4; ++i) {
        const float a = kTau * float(i) / 4;
        // The ticks start at 0.2 of s, clear of the dot that ends at 0.12, and cross the ring at
        // 0.36 to stick out beyond it.
        dl->AddLine({c.x + std::cos(a) * s * 0.2f, c.y + std::sin(a) * s * 0.2f},
                    {c.x + std::cos(a) * s * 0.48f, c.y + std::sin(a) * s * 0.48f}, col, std::max(1.0f, s * 0.05f));
    }
}

}  // namespace

// Files the built-in painters, with each alias holding its own copy so that a lookup is a single
// find. A key given twice keeps the later painter, and AddRock can replace a built-in one in the
// same way.
SpriteBook::SpriteBook() {
    auto add = [&](std::initializer_list<const char*> keys, Painter p) {
        for (const char* k : keys) painters_[k] = p;
    };
    add({"coin", "gold"}, Coin);
    add({"gem", "gems", "diamond", "diamonds"}, Gem);
    add({"circle", "disc"}, Disc);
    add({"ring"}, Ring);
    add({"pilot"}, Pilot);
    add({"glow"}, Glow);
    add({"star"}, Star);
    add({"galaxy"}, Galaxy);
    add({"check", "tick"}, Check);
    add({"cross", "close"}, Cross);
    add({"plus"}, Plus);
    add({"minus"}, Minus);
    add({"lock"}, Lock);
    add({"cog", "settings", "options"}, Cog);
    add({"boost", "bolt"}, Bolt);
    add({"research", "flask"}, Flask);
    add({"shop", "cart"}, Cart);
    add({"vault"}, Vault);
    add({"box", "luckybox"}, Box);
    add({"trophy", "achievements"}, Trophy);
    add({"calendar", "daily"}, Calendar);
    add({"rocket", "expedition"}, Rocket);
    add({"sound"}, Sound);
    add({"music"}, Music);
    add({"info"}, Info);
    add({"play", "advert"}, Play);
    add({"augment"}, AugmentGem);
    add({"augmentOutline"}, AugmentOutline);
    add({"augmentMine"}, AugmentMine);
    add({"augmentSpeed"}, AugmentSpeed);
    add({"augmentCapacity"}, AugmentCapacity);
    add({"augmentEfficiency"}, AugmentEfficiency);
    // In these four lambdas t is the tint, not the time. The angle is anticlockwise, so a quarter
    // turn is up and minus a quarter turn is down.
    add({"arrow_right"}, [](ImDrawList* dl, ImVec2 c, float s, Color t, double) { Arrow(dl, c, s, t, 0); });
    add({"arrow_up"}, [](ImDrawList* dl, ImVec2 c, float s, Color t, double) { Arrow(dl, c, s, t, kTau / 4); });
    add({"arrow_left"}, [](ImDrawList* dl, ImVec2 c, float s, Color t, double) { Arrow(dl, c, s, t, kTau / 2); });
    add({"arrow_down"}, [](ImDrawList* dl, ImVec2 c, float s, Color t, double) { Arrow(dl, c, s, t, -kTau / 4); });
}

// Follows the first three choices of Draw. The rfind from position 0 can match only at the start,
// which makes it a prefix test, so a "ship_" key counts even when no look was added. A key that
// would only get the fallback panel, such as "pill", gives false.
bool SpriteBook::Has(const std::string& key) const {
    return painters_.count(key) > 0 || ships_.count(key) > 0 || key.rfind("ship_", 0) == 0;
}

// Replaces an earlier look under the same key. Draw asks the painters first, so a look whose key
// is also a painter's is not the one drawn.
void SpriteBook::AddShip(const std::string& spriteKey, ShipLook look) { ships_[spriteKey] = std::move(look); }

// The lambda holds its own copies of the look and the seed, so the caller's may go away after the
// call.
void SpriteBook::AddRock(const std::string& spriteKey, AsteroidTemplate::Look look, uint32_t seed) {
    painters_[spriteKey] = [look, seed](ImDrawList* dl, ImVec2 c, float s, Color tint, double) {
        // Works on a fresh copy each time, so the tint never builds up from one draw to the next.
        AsteroidTemplate::Look l = look;
        // The tint's alpha is left out here because it is handed to RockArt::Draw as an argument
        // of its own.
        l.baseColour = Tinted(l.baseColour, {tint.r, tint.g, tint.b, 1});
        RockArt::Draw(dl, c, s * 0.42f, 20, l, seed, tint.a);
    };
}

// Returns null when no look was added, even for "ship_" keys that Draw can still show. The pointer
// leads into the map: it survives later insertions, but adding the same key again changes what it
// points to.
const ShipLook* SpriteBook::Ship(const std::string& spriteKey) const {
    auto it = ships_.find(spriteKey);
    return it == ships_.end() ? nullptr : &it->second;
}

void SpriteBook::Draw(ImDrawList* dl, const std::string& key, ImVec2 min, ImVec2 max, Color tint, double time) const {
    ImVec2 c{(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f};
    // The shorter side sets the size, so pictures keep their proportions: a 200 by 100 rectangle
    // gets a picture of size 100 in its middle.
    float size = std::min(max.x - min.x, max.y - min.y);
    // Skips what could not be seen: 0.004 is just above one step of 8-bit alpha. A rectangle with
    // max before min has a negative size and stops here too.
    if (size <= 0.5f || tint.a <= 0.004f) return;
    if (auto it = painters_.find(key); it != painters_.end()) {
        it->second(dl, c, size, tint, time);
        return;
    }
    if (const ShipLook* ship = Ship(key)) {
        ShipArt::Draw(dl, c, size * 0.9f, 0, ship->shape, Tinted(ship->hull, {tint.r, tint.g, tint.b, 1}), tint.a, 0.5f);
        return;
    }
    // A ship key with no look of its own still gets a ship, a skiff in the default hull colour.
    if (key.rfind("ship_", 0) == 0) {
        ShipArt::Draw(dl, c, size * 0.9f, 0, "skiff", Tinted(palette::kHull, tint), tint.a, 0.5f);
        return;
    }
    // Unlike the pictures, the panel fills the whole rectangle. Its corners are a fifth of the
    // shorter side up to 16 pixels: 50 gives 10, 200 gives 16.
    float rounding = std::min(size * 0.2f, 16.0f);
    dl->AddRectFilled(min, max, ToU32(tint), rounding);
}

}  // namespace drift
