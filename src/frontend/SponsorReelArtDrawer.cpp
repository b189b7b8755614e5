/*
 * Paints an animated picture for a sponsor reel card, choosing the scene by the art's kind string.
 * Everything that moves is worked out afresh from the art's seconds, so nothing is kept between
 * frames and the same time gives the same picture. DrawTyped packs the rectangle, scale, time and
 * fade into a Frame, clips to the rectangle, lays down the backdrop and then runs one scene over
 * it. Scenes place things in units from the centre and multiply the Frame's fade into what they
 * draw, so a new scene has to do the same to fade in with the rest.
 */
#include "frontend/SponsorReelArtDrawer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "frontend/DrawContext.h"
#include "frontend/Palette.h"
#include "frontend/RockArt.h"
#include "frontend/Shapes.h"
#include "frontend/ShipArt.h"
#include "frontend/SpriteBook.h"
#include "frontend/StationArt.h"
#include "frontend/WidgetLook.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/RectTransform.h"

namespace drift {

namespace {

constexpr float kTau = 6.2831853f;
// Indexed together with the bar heights in Scan, so the two arrays must keep the same length and
// order.
constexpr Color kTiers[5] = {{0.72f, 0.74f, 0.78f, 1}, {0.38f, 0.86f, 0.42f, 1}, {0.32f, 0.62f, 1.00f, 1},
                             {0.72f, 0.42f, 1.00f, 1}, {1.00f, 0.66f, 0.20f, 1}};
// Runs parallel to kHullColours: the same index picks a hull and its colour. Fleet uses all eight,
// Outposts the first three.
constexpr const char* kHulls[8] = {"skiff", "prospector", "hauler", "driller", "excavator", "dredger", "leviathan", "starforge"};
constexpr Color kHullColours[8] = {{0.60f, 0.65f, 0.71f, 1}, {0.55f, 0.72f, 0.62f, 1}, {0.80f, 0.62f, 0.35f, 1},
                                   {0.75f, 0.45f, 0.40f, 1}, {0.50f, 0.60f, 0.85f, 1}, {0.62f, 0.52f, 0.78f, 1},
                                   {0.45f, 0.75f, 0.80f, 1}, {0.90f, 0.75f, 0.40f, 1}};

// The picture's frame: its rectangle, centre, unit (a hundredth of the shorter side), time and fade.
struct Frame {
    ImDrawList* dl;
    PixelRect r;
    ImVec2 c;
    float u;
    float t;
    float a;
    Color accent;
    // May be null; Coin checks it before drawing.
    const SpriteBook* sprites;
    // A point given in units from the centre, y up.
    ImVec2 At(float x, float y) const { return {c.x + x * u, c.y - y * u}; }
};

// Uses floor rather than truncation, so negative input also lands in 0..1: -0.25 gives 0.75. Fleet
// relies on this in its first seconds, and the star positions rely on it for negative sines.
float Fract(float v) { return v - std::floor(v); }
// Clamps before easing, so callers can pass progress that has not begun or has run past its end
// and get a steady 0 or 1.
float Smooth(float v) {
    v = std::clamp(v, 0.0f, 1.0f);
    return v * v * (3 - 2 * v);
}
ImVec2 Lerp(ImVec2 p, ImVec2 q, float k) { return {p.x + (q.x - p.x) * k, p.y + (q.y - p.y) * k}; }
// Blends the two legs and then the results: k = 0 gives p0, k = 1 gives p2, and p1 only pulls the
// curve towards itself.
ImVec2 Bezier(ImVec2 p0, ImVec2 p1, ImVec2 p2, float k) { return Lerp(Lerp(p0, p1, k), Lerp(p1, p2, k), k); }
// Heading (degrees counter-clockwise from nose up) of a screen direction.
float Heading(ImVec2 d) { return std::atan2(-d.x, -d.y) / kDeg2Rad; }

AsteroidTemplate::Look RockLook(Color base, int lumps, int craters) {
    AsteroidTemplate::Look look;
    look.baseColour = base;
    look.lumps = lumps;
    look.craters = craters;
    look.roughness = 0.28f;
    return look;
}

// p is the centre and size half the side. The alpha passed in is the coin's own; the picture's
// fade is multiplied in here, so callers must not apply it as well.
void Coin(const Frame& f, ImVec2 p, float size, float alpha, bool gem = false) {
    if (!f.sprites || alpha <= 0.01f) return;
    f.sprites->Draw(f.dl, gem ? "gem" : "coin", {p.x - size, p.y - size}, {p.x + size, p.y + size},
                    {1, 1, 1, alpha * f.a}, f.t);
}

void Backdrop(const Frame& f) {
    shapes::RadialDisc(f.dl, f.c, 55 * f.u, ToU32(WithAlpha(f.accent, 0.22f), f.a), ToU32(WithAlpha(f.accent, 0), f.a));
    // Stars drifting slowly down the card.
    for (int i = 0; i < 46; ++i) {
        // The fraction of a large multiple of a sine scatters the stars, yet depends only on i, so
        // each star keeps its column without being stored.
        const float x = Fract(std::sin(float(i) * 12.9898f) * 43758.55f);
        // Time is added before the fraction is taken, so a star leaving the bottom comes back at
        // the top. The i % 3 groups fall at 0.01, 0.022 and 0.034 of the height a second, and the
        // faster ones are drawn larger, which suggests depth.
        const float y = Fract(std::sin(float(i) * 78.233f) * 12345.67f + f.t * (0.01f + 0.012f * float(i % 3)));
        const float twinkle = 0.45f + 0.55f * std::sin(f.t * 2.1f + float(i));
        ImVec2 p{f.r.min.x + x * f.r.width(), f.r.min.y + y * f.r.height()};
        f.dl->AddCircleFilled(p, 0.35f * f.u * (1 + float(i % 3) * 0.4f), ToU32({0.8f, 0.88f, 1, 0.25f + 0.35f * twinkle}, f.a), 6);
    }
}

// A rock read by the drone as it circles: the sweep, the pulse and the five tier bars filling.
void Scan(const Frame& f) {
    const ImVec2 rock = f.At(0, 6);
    RockArt::Draw(f.dl, rock, 15 * f.u, f.t * 6, RockLook({0.50f, 0.42f, 0.34f, 1}, 8, 4), 7, f.a);
    for (int k = 0; k < 3; ++k) {
        // The rings are a third of a cycle apart. Each grows from 17 to 43 units in 2.5 seconds
        // and has faded to nothing when its phase wraps, which hides the jump back.
        const float phase = Fract(f.t / 2.5f + float(k) / 3);
        shapes::Arc(f.dl, rock, (17 + phase * 26) * f.u, 0, kTau, ToU32(WithAlpha(f.accent, 0.45f * (1 - phase)), f.a), 0.5f * f.u);
    }
    const float orbit = f.t * 0.9f;
    // Screen y grows downwards, so the sine is subtracted to make the orbit run counter-clockwise.
    // Half a turn from this angle is the way back to the rock, hence the kTau / 2 in the sweep.
    const ImVec2 drone{rock.x + std::cos(orbit) * 27 * f.u, rock.y - std::sin(orbit) * 27 * f.u};
    shapes::Pie(f.dl, drone, 30 * f.u, orbit + kTau / 2 - 0.35f, orbit + kTau / 2 + 0.35f, ToU32(WithAlpha(f.accent, 0.16f), f.a));
    StationArt::Drone(f.dl, drone, 4.5f * f.u, orbit / kDeg2Rad + 180, f.t, f.a);
    // The make-up, read a tier at a time.
    const float reveal = std::clamp(f.t / 10.0f, 0.0f, 1.0f) * 5;
    const float heights[5] = {0.9f, 0.65f, 0.45f, 0.28f, 0.16f};
    for (int i = 0; i < 5; ++i) {
        // Bar i fills between seconds 2i and 2i + 2. At 5 seconds reveal is 2.5: the first two
        // bars are full, the third is half full and the last two are empty. From 10 seconds on all
        // stay full.
        const float fill = Smooth(reveal - float(i));
        const ImVec2 base = f.At(-26 + 13 * float(i), -36);
        const float h = 14 * f.u * heights[i];
        f.dl->AddRectFilled({base.x - 4 * f.u, base.y - h}, {base.x + 4 * f.u, base.y}, ToU32({1, 1, 1, 0.08f}, f.a), 1.5f * f.u);
        if (fill > 0)
            f.dl->AddRectFilled({base.x - 4 * f.u, base.y - h * fill}, {base.x + 4 * f.u, base.y}, ToU32(kTiers[i], f.a),
                                1.5f * f.u);
    }
}

// The station's laser on a rock at the pace of quick taps, each tap throwing a coin.
void Mining(const Frame& f) {
    const ImVec2 rock = f.At(16, 14), station = f.At(-18, -16);
    RockArt::Draw(f.dl, rock, 14 * f.u, f.t * 4, RockLook({0.46f, 0.40f, 0.36f, 1}, 7, 3), 11, f.a);
    // Runs from 0 to 1 about 2.2 times a second, so 1 - tap is strongest at the tap and dies away;
    // heat, beam width and impact size all follow it.
    const float tap = Fract(f.t * 2.2f);
    const float heat = 0.35f + 0.45f * (1 - tap);
    StationArt::Station(f.dl, station, 11 * f.u, f.t * 20, heat, f.t, f.a);
    // This is 0.275 of the way from the rock to the station, about 12.5 of the 45 units between
    // them, which keeps the hit just within the 14 units the rock is drawn at.
    const ImVec2 hit = Lerp(rock, station, 0.55f * 14 / 28);
    f.dl->AddLine(station, hit, ToU32(WithAlpha(palette::kLaser, 0.25f), f.a), (2.6f + 2 * (1 - tap)) * f.u);
    f.dl->AddLine(station, hit, ToU32({1, 0.85f, 0.7f, 0.9f}, f.a), 0.7f * f.u);
    StationArt::Impact(f.dl, hit, (3 + 2 * (1 - tap)) * f.u, f.t * 300, palette::kLaser, f.a);
    for (int k = 0; k < 4; ++k) {
        // A coin's life lasts four taps and the four are a quarter apart, so one sets off at each
        // tap. Changing the tap rate means changing it here too.
        const float life = Fract(f.t * 2.2f / 4 + float(k) / 4);
        const float side = (k % 2 ? 1.0f : -1.0f) * (4 + float(k) * 2);
        // The height above the hit is 6 + 30 * life - 18 * life² units: 6 at the start, 16.5
        // halfway and 18 at the end, so the coin slows as if pulled back.
        const ImVec2 p{hit.x + side * life * f.u, hit.y - (6 + 30 * life) * f.u + 18 * life * life * f.u};
        Coin(f, p, 3.2f * f.u, 1 - life);
    }
}

// An outpost whose ships circle out to the rock and back.
void Outposts(const Frame& f) {
    const ImVec2 hub = f.At(0, 0);
    RockArt::Draw(f.dl, f.At(26, 22), 9 * f.u, f.t * 5, RockLook({0.44f, 0.38f, 0.42f, 1}, 7, 2), 3, f.a);
    RockArt::Draw(f.dl, f.At(-28, -20), 7 * f.u, -f.t * 4, RockLook({0.40f, 0.42f, 0.46f, 1}, 6, 2), 9, f.a);
    StationArt::OutpostHub(f.dl, hub, 10 * f.u, f.t * 15, true, f.t, f.a);
    for (int i = 0; i < 6; ++i) {
        const float radius = (20 + 6 * float(i % 3)) * f.u;
        const float speed = 0.55f + 0.08f * float(i);
        const float ang = f.t * speed + kTau * float(i) / 6;
        const ImVec2 p{hub.x + std::cos(ang) * radius, hub.y - std::sin(ang) * radius};
        // The derivative of the position by angle, in screen axes, so the ship faces along its
        // circle. At angle 0 it is right of the hub and dir is (0, -1), which Heading turns into
        // 0, nose up.
        const ImVec2 dir{-std::sin(ang), -std::cos(ang)};
        ShipArt::Draw(f.dl, p, 10 * f.u, Heading(dir), kHulls[i % 3], kHullColours[i % 3], f.a, 0.8f);
    }
    // Slots filling: twelve pips under the hub.
    const int filled = std::min(12, 1 + int(f.t * 0.8f));
    // One pip is lit at the start and another every 1.25 seconds, the twelfth at 13.75 seconds.
    for (int i = 0; i < 12; ++i) {
        const ImVec2 p = f.At(-16.5f + 3 * float(i), -38);
        f.dl->AddCircleFilled(p, 1.1f * f.u, ToU32(i < filled ? f.accent : Color{1, 1, 1, 0.15f}, f.a), 10);
    }
}

// A cargo ship along its curved route from an outpost to the home ship, paid on arrival.
void Cargo(const Frame& f) {
    const ImVec2 from = f.At(-28, 28), bend = f.At(34, 22), to = f.At(0, -24);
    StationArt::OutpostHub(f.dl, from, 8 * f.u, f.t * 12, true, f.t, f.a);
    StationArt::HomeShip(f.dl, f.At(0, -22), f.At(0, -42), f.t, f.a);
    std::vector<ImVec2> pts;
    for (int i = 0; i <= 32; ++i) pts.push_back(Bezier(from, bend, to, float(i) / 32));
    const ImVec4 clip{f.r.min.x, f.r.min.y, f.r.max.x, f.r.max.y};
    shapes::Dashed(f.dl, pts, 2.5f * f.u, 1.8f * f.u, -f.t * 6 * f.u, ToU32(WithAlpha(f.accent, 0.55f), f.a), 0.55f * f.u, clip);
    const float trip = 3.5f;
    const float k = Fract(f.t / trip);
    // Scaling by 1.1 brings the ship in at k = 0.91, leaving the last 0.3 seconds or so of the
    // trip for the pay-out.
    const float e = Smooth(k * 1.1f);
    // q lies slightly further along the curve and serves only to give the heading.
    const ImVec2 p = Bezier(from, bend, to, e), q = Bezier(from, bend, to, std::min(1.0f, e + 0.02f));
    if (e < 1) ShipArt::Draw(f.dl, p, 14 * f.u, Heading({q.x - p.x, q.y - p.y}), "cargo", {0.78f, 0.74f, 0.62f, 1}, f.a, 0.9f);
    // The pay-out burst once the ship is in.
    const float burst = (k * 1.1f - 1) / 0.1f;
    // burst goes from 0 to 1 after arrival: at k = 0.95 it is 0.45, with the coins 6.3 units out.
    if (burst > 0)
        for (int i = 0; i < 7; ++i) {
            const float ang = kTau * float(i) / 7 + 0.4f;
            Coin(f, {to.x + std::cos(ang) * burst * 14 * f.u, to.y - std::sin(ang) * burst * 14 * f.u}, 3 * f.u, 1 - burst * 0.7f);
        }
}

// The eight hulls in formation, each in turn lit as it gains a level.
void Fleet(const Frame& f) {
    for (int i = 0; i < 8; ++i) {
        const int row = i / 4, col = i % 4;
        const float bob = std::sin(f.t * 1.3f + float(i)) * 1.2f;
        // The second row is shifted by half the column spacing, so its ships sit between those
        // above.
        const ImVec2 p = f.At(-27 + 18 * float(col) + (row ? 9.0f : 0.0f), 16 - 30 * float(row) + bob);
        // Eight turns of 0.9 seconds make the 7.2 second cycle. A glow lasts 0.12 of it, about
        // 0.86 seconds, so one hull's has ended before the next begins; a change in the number of
        // hulls must change 7.2 as well.
        const float turn = Fract((f.t - float(i) * 0.9f) / 7.2f);
        const float glow = turn < 0.12f ? 1 - turn / 0.12f : 0;
        if (glow > 0) {
            shapes::RadialDisc(f.dl, p, 13 * f.u, ToU32(WithAlpha(f.accent, 0.55f * glow), f.a), ToU32(WithAlpha(f.accent, 0), f.a));
            f.dl->AddTriangleFilled({p.x, p.y - 14 * f.u - glow * 4 * f.u}, {p.x - 3 * f.u, p.y - 10 * f.u - glow * 4 * f.u},
                                    {p.x + 3 * f.u, p.y - 10 * f.u - glow * 4 * f.u}, ToU32(WithAlpha(f.accent, glow), f.a));
        }
        ShipArt::Draw(f.dl, p, (11 + 0.9f * float(i)) * f.u * (1 + 0.15f * glow), 0, kHulls[i], kHullColours[i], f.a, 0.7f);
    }
}

// Debris tumbling across; a tap breaks one into gold and gems.
void Debris(const Frame& f) {
    for (int i = 0; i < 4; ++i) {
        const float k = Fract(f.t / 6 + float(i) * 0.27f);
        const ImVec2 p = f.At(-45 + 90 * k, 26 - 18 * float(i) + std::sin(k * 6 + float(i)) * 4);
        RockArt::Draw(f.dl, p, (4.5f + float(i % 2) * 2) * f.u, f.t * (40 + 15 * float(i)),
                      RockLook({0.55f, 0.45f, 0.35f, 1}, 5, 1), 20 + uint32_t(i), f.a);
    }
    const float cycle = Fract(f.t / 3);
    const ImVec2 tap = f.At(8, -14);
    // The rock is shown up to 0.35 of the cycle, exactly where burst starts, so the coins replace
    // it without a gap.
    if (cycle < 0.35f) {
        RockArt::Draw(f.dl, tap, 7 * f.u, f.t * 60, RockLook({0.62f, 0.48f, 0.34f, 1}, 5, 1), 31, f.a);
        shapes::RadialDisc(f.dl, tap, 12 * f.u, ToU32({1, 0.9f, 0.6f, 0.25f}, f.a), ToU32({1, 0.9f, 0.6f, 0}, f.a));
    }
    // The ring runs from 0.3 to 0.4 of the cycle, so the press begins just before the rock breaks
    // and ends just after.
    const float press = (cycle - 0.3f) / 0.1f;
    if (press > 0 && press < 1)
        shapes::Arc(f.dl, tap, (4 + press * 10) * f.u, 0, kTau, ToU32({1, 1, 1, 0.8f * (1 - press)}, f.a), 0.6f * f.u);
    const float burst = (cycle - 0.35f) / 0.65f;
    if (burst > 0)
        for (int i = 0; i < 9; ++i) {
            const float ang = kTau * float(i) / 9;
            const float d = (6 + 22 * Smooth(burst)) * f.u;
            // The squared term makes the pieces sag as they spread. Every third piece is a gem,
            // three of the nine, and all have faded out when the cycle restarts.
            Coin(f, {tap.x + std::cos(ang) * d, tap.y - std::sin(ang) * d + burst * burst * 6 * f.u}, 3 * f.u, 1 - burst, i % 3 == 0);
        }
}

}  // namespace

void SponsorReelArtDrawer::DrawTyped(const SponsorReelArt& art, DrawContext& ctx) const {
    const RectTransform* rt = art.gameObject().GetComponent<RectTransform>();
    if (!rt || ctx.alpha <= 0.004f) return;
    const PixelRect r = WidgetLook::Pixels(*rt, ctx);
    if (r.empty() || !WidgetLook::Visible(r, ctx)) return;
    // The picture fades in as the reel opens.
    const float fadeIn = Smooth(float(art.seconds) / 0.5f);
    // Filled by position, so the order must match Frame's fields. The fade starts at a quarter
    // rather than zero and is full after half a second.
    Frame f{ctx.list, r, r.centre(), std::min(r.width(), r.height()) / 100, float(art.seconds), ctx.alpha * (0.25f + 0.75f * fadeIn),
            art.accent, ctx.sprites};
    // Keeps what strays past the card's edge from showing, within any clip already set. It must be
    // matched by the pop below, so no path may return in between.
    ctx.list->PushClipRect(r.min, r.max, true);
    Backdrop(f);
    // A kind that matches none of these leaves just the backdrop.
    if (art.kind == "scan") Scan(f);
    else if (art.kind == "mining") Mining(f);
    else if (art.kind == "outposts") Outposts(f);
    else if (art.kind == "cargo") Cargo(f);
    else if (art.kind == "fleet") Fleet(f);
    else if (art.kind == "debris") Debris(f);
    ctx.list->PopClipRect();
}

}  // namespace drift
