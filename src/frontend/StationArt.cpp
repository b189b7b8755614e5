/*
 * Draws the station, the laser impact, the outpost hub, the home ship and the drone as flat shapes
 * in an ImGui draw list. Nothing is kept between calls: turning, blinking and pulsing come from
 * the angles and the time passed in. Each drawing first drops out when it is too small or nearly
 * transparent, then paints from back to front, so the order of the calls decides what covers what.
 * Polar and Slab place the parts in degrees, and line widths have a floor of about one pixel so
 * that thin parts do not vanish at small sizes.
 */
#include "frontend/StationArt.h"

#include <cmath>
#include <vector>

#include "frontend/Palette.h"
#include "frontend/Shapes.h"

namespace drift {

namespace {

constexpr float kTau = 6.2831853f;

// Screen y grows downwards, so the sine is subtracted to make angles run counter-clockwise as
// seen: 90 degrees gives {c.x, c.y - r}, straight above the centre.
ImVec2 Polar(ImVec2 c, float r, float deg) {
    float a = deg * kDeg2Rad;
    return {c.x + std::cos(a) * r, c.y - std::sin(a) * r};
}

// A rectangle turned about the centre: half extents along and across the angle.
void Slab(ImDrawList* dl, ImVec2 c, float along, float across, float deg, ImU32 col) {
    float a = deg * kDeg2Rad;
    // u points along the angle and v is u turned by a right angle. At 0 degrees u is {1, 0} and v
    // is {0, 1}, which is down the screen.
    ImVec2 u{std::cos(a), -std::sin(a)}, v{-u.y, u.x};
    // The corners go round the outline in order. Swapping two of them would cross the edges, and
    // the fill expects a convex shape.
    ImVec2 p[4] = {{c.x + u.x * along + v.x * across, c.y + u.y * along + v.y * across},
                   {c.x - u.x * along + v.x * across, c.y - u.y * along + v.y * across},
                   {c.x - u.x * along - v.x * across, c.y - u.y * along - v.y * across},
                   {c.x + u.x * along - v.x * across, c.y + u.y * along - v.y * across}};
    dl->AddConvexPolyFilled(p, 4, col);
}

}  // namespace

void StationArt::Station(ImDrawList* dl, ImVec2 c, float r, float ringTurn, float heat, double time, float alpha) {
    if (r < 1 || alpha <= 0.004f) return;
    const Color hull{0.62f, 0.68f, 0.80f, 1}, dark{0.22f, 0.26f, 0.36f, 1};
    // The shadow is shifted down and to the right, in keeping with the highlight on the core,
    // which is shifted up and to the left.
    shapes::RadialDisc(dl, {c.x + r * 0.12f, c.y + r * 0.18f}, r * 1.5f, ToU32({0, 0, 0, 0.45f}, alpha),
                       ToU32({0, 0, 0, 0}, alpha));
    // Solar wings.
    for (float side : {0.0f, 180.0f}) {
        // The wings turn at a quarter of the ring's rate. A ringTurn that wrapped at 360 would
        // make them jump by 90 degrees, so the angle must run on or wrap at a multiple of 1440.
        ImVec2 wc = Polar(c, r * 1.25f, ringTurn * 0.25f + side + 90);
        // The panel lies along its own radius, from 0.83 r to 1.67 r, so the ring drawn later
        // (0.78 r to 0.94 r) covers its inner end.
        Slab(dl, wc, r * 0.42f, r * 0.2f, ringTurn * 0.25f + side + 90, ToU32({0.18f, 0.32f, 0.62f, 1}, alpha));
        Slab(dl, wc, r * 0.38f, r * 0.02f, ringTurn * 0.25f + side + 90, ToU32({0.55f, 0.7f, 1, 0.6f}, alpha));
        // The strut starts at the very centre; the core painted later hides that end.
        dl->AddLine(c, wc, ToU32(dark, alpha), std::max(1.0f, r * 0.08f));
    }
    // The turning ring with its spokes.
    dl->AddCircle(c, r * 0.86f, ToU32(hull, alpha), shapes::Segments(r), std::max(1.5f, r * 0.16f));
    // Six spokes 60 degrees apart. Their inner ends at 0.3 r go under the dark core of 0.36 r, and
    // the knobs on the ring's middle line cover their outer ends.
    for (int i = 0; i < 6; ++i) {
        float deg = ringTurn + 60.0f * float(i);
        dl->AddLine(Polar(c, r * 0.3f, deg), Polar(c, r * 0.8f, deg), ToU32(dark, alpha), std::max(1.0f, r * 0.07f));
        dl->AddCircleFilled(Polar(c, r * 0.86f, deg), r * 0.1f, ToU32(Shade(hull, 1.15f), alpha), 10);
    }
    // Core: a dome that glows warmer with the laser's heat.
    Color core = Mix({0.95f, 0.75f, 0.35f, 1}, palette::kLaser, heat);
    // The glow grows with heat, from 0.55 r at 0 to 0.7 r at 1. Its rim keeps the core's hue and
    // drops only the alpha, so it does not fade through another colour.
    shapes::RadialDisc(dl, c, r * (0.55f + 0.15f * heat), ToU32(WithAlpha(core, 0.55f), alpha), ToU32(WithAlpha(core, 0), alpha));
    dl->AddCircleFilled(c, r * 0.36f, ToU32(dark, alpha), 24);
    shapes::RadialDisc(dl, {c.x - r * 0.08f, c.y - r * 0.1f}, r * 0.3f, ToU32(Mix(core, Color::White(), 0.5f), alpha),
                       ToU32(core, alpha));
    // Beacons blink in turn.
    for (int i = 0; i < 2; ++i) {
        // One blink cycle takes 1 / 0.8 = 1.25 seconds, of which 15 percent, about 0.19 seconds,
        // is bright. The offset of 0.5 puts the second beacon half a cycle behind the first.
        float on = std::fmod(float(time) * 0.8f + float(i) * 0.5f, 1.0f) < 0.15f ? 1.0f : 0.25f;
        // Same radius and angles as the wing centres, so each beacon stays on its wing as it
        // turns.
        ImVec2 b = Polar(c, r * 1.25f, ringTurn * 0.25f + 90 + 180.0f * float(i));
        dl->AddCircleFilled(b, std::max(1.0f, r * 0.07f), ToU32({1, 0.35f, 0.3f, on}, alpha), 8);
    }
}

void StationArt::Impact(ImDrawList* dl, ImVec2 c, float r, float spin, Color col, float alpha) {
    if (r < 0.5f || alpha <= 0.004f) return;
    shapes::RadialDisc(dl, c, r * 1.6f, ToU32(WithAlpha(col, 0.55f), alpha), ToU32(WithAlpha(col, 0), alpha));
    // Four lines through the centre, 45 degrees apart, make eight points. Even lines reach 1.25 r
    // and odd ones 0.7 r, so long and short points alternate and the figure repeats every 90
    // degrees.
    for (int i = 0; i < 4; ++i) {
        float deg = spin + 45.0f * float(i);
        float len = i % 2 ? r * 0.7f : r * 1.25f;
        dl->AddLine(Polar(c, len, deg), Polar(c, len, deg + 180), ToU32(Mix(col, Color::White(), 0.6f), alpha * 0.9f),
                    std::max(1.0f, r * 0.12f));
    }
    dl->AddCircleFilled(c, r * 0.3f, ToU32(Color::White(), alpha), 12);
}

void StationArt::OutpostHub(ImDrawList* dl, ImVec2 c, float r, float turn, bool working, double time, float alpha) {
    if (r < 1 || alpha <= 0.004f) return;
    const Color deck{0.48f, 0.55f, 0.68f, 1}, dark{0.2f, 0.24f, 0.33f, 1};
    Color light = working ? palette::kCool : Color{0.5f, 0.55f, 0.65f, 1};
    // Below 14 pixels the shading, outline, pads and pulse are left out. The corners use the same
    // angles as the detailed hub, so the outline does not turn when the two forms change over.
    if (r < 14) {
        // Seen from afar: the deck and its light.
        shapes::NoAntiAlias plain(dl);
        ImVec2 hex[6];
        for (int i = 0; i < 6; ++i) hex[i] = Polar(c, r, turn + 30 + 60.0f * float(i));
        dl->AddConvexPolyFilled(hex, 6, ToU32(deck, alpha));
        dl->AddCircleFilled(c, r * 0.35f, ToU32(light, alpha), 8);
        return;
    }
    shapes::RadialDisc(dl, {c.x + r * 0.1f, c.y + r * 0.15f}, r * 1.4f, ToU32({0, 0, 0, 0.4f}, alpha), ToU32({0, 0, 0, 0}, alpha));
    std::vector<ImVec2> hex;
    std::vector<ImU32> cols;
    for (int i = 0; i < 6; ++i) {
        float deg = turn + 30 + 60.0f * float(i);
        ImVec2 p = Polar(c, r, deg);
        hex.push_back(p);
        // Dot product of the corner's direction with a unit vector towards the upper left (-0.6,
        // 0.8), giving -1 to 1 and so a shade of 0.55 to 1.05. A corner at 150 degrees gets about
        // 0.92 and shade 1.03; one at 330 gets -0.92 and 0.57. As deg includes turn, the light
        // stays put while the hub turns.
        float lit = -0.6f * std::cos(deg * kDeg2Rad) + 0.8f * std::sin(deg * kDeg2Rad);
        cols.push_back(ToU32(Shade(deck, 0.8f + 0.25f * lit), alpha));
    }
    // cols holds one rim colour for each corner, in the order of hex.
    shapes::FillFan(dl, c, hex, ToU32(Shade(deck, 1.05f), alpha), cols);
    dl->AddPolyline(hex.data(), 6, ToU32(Shade(deck, 0.5f), alpha), ImDrawFlags_Closed, std::max(1.0f, r * 0.06f));
    for (int i = 0; i < 3; ++i)
        Slab(dl, Polar(c, r * 0.62f, turn + 90 + 120.0f * float(i)), r * 0.16f, r * 0.1f, turn + 90 + 120.0f * float(i),
             ToU32(dark, alpha));
    // A working hub swings between 0.5 and 1 about every 2.1 seconds; an idle one holds a steady
    // 0.6.
    float pulse = working ? 0.75f + 0.25f * float(std::sin(time * 3)) : 0.6f;
    shapes::RadialDisc(dl, c, r * 0.55f, ToU32(WithAlpha(light, 0.5f * pulse), alpha), ToU32(WithAlpha(light, 0), alpha));
    dl->AddCircleFilled(c, r * 0.3f, ToU32(dark, alpha), 20);
    dl->AddCircleFilled(c, r * 0.2f, ToU32(WithAlpha(light, pulse), alpha), 16);
}

void StationArt::HomeShip(ImDrawList* dl, ImVec2 top, ImVec2 bottom, double time, float alpha) {
    float dx = top.x - bottom.x, dy = top.y - bottom.y, span = std::hypot(dx, dy);
    // This test must come before the divisions by span below, which is zero when both ends
    // coincide.
    if (span < 2 || alpha <= 0.004f) return;
    ImVec2 c{(top.x + bottom.x) * 0.5f, (top.y + bottom.y) * 0.5f};
    ImVec2 u{dx / span, dy / span}, v{-u.y, u.x};  // along the ship (to the top bay), across it
    // Maps ship coordinates, as fractions of span from the middle, to pixels: at(0.5, 0) is top
    // and at(-0.5, 0) is bottom. For an upright ship positive b is to the right.
    auto at = [&](float a, float b) { return ImVec2{c.x + u.x * a * span + v.x * b * span, c.y + u.y * a * span + v.y * b * span}; };
    const Color hull{0.55f, 0.6f, 0.72f, 1}, dark{0.2f, 0.23f, 0.32f, 1};
    shapes::RadialDisc(dl, {c.x + span * 0.05f, c.y + span * 0.08f}, span * 0.9f, ToU32({0, 0, 0, 0.4f}, alpha),
                       ToU32({0, 0, 0, 0}, alpha));
    // Side modules, then the hull over them.
    for (float side : {-1.0f, 1.0f}) {
        ImVec2 m[4] = {at(-0.32f, side * 0.2f), at(0.28f, side * 0.2f), at(0.22f, side * 0.36f), at(-0.26f, side * 0.36f)};
        dl->AddConvexPolyFilled(m, 4, ToU32(Shade(hull, 0.75f), alpha));
        for (int k = 0; k < 4; ++k) {
            ImVec2 w = at(-0.2f + 0.13f * float(k), side * 0.3f);
            // Each window is bright for 1.4 seconds of a 2 second cycle. Neighbours are a quarter
            // cycle apart and the two sides half a cycle, so they do not all dim together.
            float on = std::fmod(float(time) * 0.5f + float(k) * 0.25f + (side > 0 ? 0.1f : 0.6f), 1.0f) < 0.7f ? 1 : 0.4f;
            dl->AddCircleFilled(w, std::max(1.0f, span * 0.018f), ToU32({1, 0.85f, 0.5f, on}, alpha), 8);
        }
    }
    // The outline runs from the nose down the positive side, across the tail and back up the
    // other. The hull reaches 0.62 at both ends, past the bays at 0.5.
    std::vector<ImVec2> body = {at(0.62f, 0), at(0.5f, 0.16f), at(-0.45f, 0.22f), at(-0.62f, 0.12f),
                                at(-0.62f, -0.12f), at(-0.45f, -0.22f), at(0.5f, -0.16f)};
    std::vector<ImU32> cols;
    // The index picks the side: the first four points, nose included, are darker, and the other
    // three are lighter. Reordering body would move the shading.
    for (size_t i = 0; i < body.size(); ++i) cols.push_back(ToU32(Shade(hull, i < 4 ? 0.85f : 1.05f), alpha));
    shapes::FillFan(dl, c, body, ToU32(Shade(hull, 1.1f), alpha), cols);
    dl->AddPolyline(body.data(), int(body.size()), ToU32(Shade(hull, 0.5f), alpha), ImDrawFlags_Closed,
                    std::max(1.0f, span * 0.012f));
    ImVec2 spine[2] = {at(-0.5f, 0), at(0.45f, 0)};
    dl->AddLine(spine[0], spine[1], ToU32(dark, alpha * 0.8f), std::max(1.0f, span * 0.05f));
    // The two bays glow where the cargo ships come in.
    for (float end : {-0.5f, 0.5f}) {
        ImVec2 b = at(end, 0);
        shapes::RadialDisc(dl, b, span * 0.14f, ToU32(WithAlpha(palette::kAccent, 0.6f), alpha),
                           ToU32(WithAlpha(palette::kAccent, 0), alpha));
        dl->AddCircleFilled(b, span * 0.05f, ToU32(dark, alpha), 14);
        dl->AddCircle(b, span * 0.05f, ToU32(palette::kAccent, alpha), 14, std::max(1.0f, span * 0.01f));
    }
    // A radar dish turning on the bridge.
    ImVec2 d = at(0.12f, 0);
    // 40 degrees a second, one turn in nine seconds.
    float turn = float(time) * 40;
    dl->AddCircleFilled(d, span * 0.08f, ToU32(Shade(hull, 1.2f), alpha), 20);
    dl->AddLine(d, Polar(d, span * 0.1f, turn), ToU32(dark, alpha), std::max(1.0f, span * 0.02f));
}

void StationArt::Drone(ImDrawList* dl, ImVec2 c, float r, float heading, double time, float alpha) {
    if (r < 0.5f || alpha <= 0.004f) return;
    const Color body{0.85f, 0.9f, 1.0f, 1};
    for (int i = 0; i < 4; ++i) {
        float deg = heading + 45 + 90.0f * float(i);
        ImVec2 arm = Polar(c, r * 0.9f, deg);
        dl->AddLine(c, arm, ToU32({0.4f, 0.45f, 0.55f, 1}, alpha), std::max(1.0f, r * 0.12f));
        // The 37 degree step keeps the four rotors from showing their blades at the same angle.
        float spin = float(time) * 1400 + 37.0f * float(i);
        dl->AddCircle(arm, r * 0.35f, ToU32({0.7f, 0.8f, 0.9f, 0.35f}, alpha), 12, std::max(1.0f, r * 0.06f));
        dl->AddLine(Polar(arm, r * 0.33f, spin), Polar(arm, r * 0.33f, spin + 180), ToU32({0.85f, 0.9f, 1, 0.7f}, alpha),
                    std::max(1.0f, r * 0.05f));
    }
    dl->AddCircleFilled(c, r * 0.5f, ToU32(body, alpha), 20);
    // The lens sits 90 degrees on from heading, so at heading 0 the drone looks up the screen.
    dl->AddCircleFilled(Polar(c, r * 0.18f, heading + 90), r * 0.2f, ToU32(palette::kCool, alpha), 12);
}

}  // namespace drift
