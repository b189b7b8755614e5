/*
 * Paints a flying saucer from plain shapes, back to front in one draw list: halo, dome, hull,
 * outline, lights. The centre comes from the route's position through the context's map, and all
 * sizes are fractions of one pixel radius, so the figure scales as a whole. The motion is computed
 * from the context's time alone; nothing is kept between frames.
 */
#include "frontend/UfoDrawer.h"

#include <cmath>
#include <vector>

#include "frontend/DrawContext.h"
#include "frontend/Palette.h"
#include "frontend/Shapes.h"
#include "platform/engine/GameObject.h"

namespace drift {

namespace {
constexpr float kTau = 6.2831853f;
constexpr float kRadius = 0.9f;  // world units
constexpr Color kHullColour{0.70f, 0.76f, 0.86f, 1};
constexpr Color kDomeColour{0.55f, 0.95f, 1.0f, 0.85f};
constexpr Color kLightColour{1.0f, 0.90f, 0.40f, 1};

// Returns n points from angle a0 to a1 with both ends included, hence the division by n - 1, which
// needs n to be at least 2. The sine is subtracted because output y grows downwards, so angles
// from 0 to half a turn give the upper half, as the dome uses. Over a full turn the last point
// falls on the first.
std::vector<ImVec2> Ellipse(ImVec2 c, float rx, float ry, float a0 = 0, float a1 = kTau, int n = 28) {
    std::vector<ImVec2> pts;
    for (int i = 0; i < n; ++i) {
        float a = a0 + (a1 - a0) * float(i) / float(n - 1);
        pts.push_back({c.x + std::cos(a) * rx, c.y - std::sin(a) * ry});
    }
    return pts;
}
}  // namespace

void UfoDrawer::DrawTyped(const EventPather& route, DrawContext& ctx) const {
    if (!route.pathing || !route.ufo || !route.ufo->activeInHierarchy()) return;
    const ImVec2 c = ctx.map.Apply(route.UfoPosition());
    const float r = ctx.map.Length(kRadius);
    if (!ctx.OnScreen(c, r * 2) || r < 0.5f) return;
    ImDrawList* dl = ctx.list;
    const float a = ctx.alpha;
    const float pulse = 0.5f + 0.5f * float(std::sin(ctx.time * 4.0));
    const float bob = r * 0.06f * float(std::sin(ctx.time * 2.3));
    const ImVec2 body{c.x, c.y + bob};

    shapes::RadialDisc(dl, body, r * (1.9f + 0.25f * pulse),
                       ToU32(WithAlpha(kDomeColour, 0.22f + 0.1f * pulse), a),
                       ToU32(WithAlpha(kDomeColour, 0), a));
    // The dome above the hull's rim, then the hull in front of it.
    const ImVec2 domeCentre{body.x, body.y - r * 0.12f};
    std::vector<ImVec2> dome = Ellipse(domeCentre, r * 0.48f, r * 0.55f, 0, kTau / 2);
    const std::vector<ImU32> domeCols(dome.size(), ToU32(kDomeColour, a));
    shapes::FillFan(dl, domeCentre, dome, ToU32(Mix(kDomeColour, Color::White(), 0.4f), a), domeCols);
    std::vector<ImVec2> hull = Ellipse(body, r, r * 0.34f);
    std::vector<ImU32> cols;
    // Rim points above the centre are lightened and the others darkened, which makes the flat
    // ellipse look lit from above.
    for (const ImVec2& p : hull) cols.push_back(ToU32(Shade(kHullColour, p.y < body.y ? 1.1f : 0.7f), a));
    shapes::FillFan(dl, body, hull, ToU32(kHullColour, a), cols);
    dl->AddPolyline(hull.data(), int(hull.size()), ToU32(Shade(kHullColour, 0.5f), a), ImDrawFlags_Closed,
                    std::max(1.0f, r * 0.05f));
    // Lights round the rim chase each other.
    for (int i = 0; i < 6; ++i) {
        const float ang = kTau * float(i) / 6 + float(ctx.time) * 1.5f;
        const float front = std::sin(ang);
        // A positive sine places a light on the upper, far side of the rim. At a quarter turn
        // front is 1 and the light is skipped; at three quarters it is -1 and the light sits 0.22
        // r below the centre.
        if (front > 0.15f) continue;  // behind the hull
        const ImVec2 at{body.x + std::cos(ang) * r * 0.78f, body.y - front * r * 0.22f};
        const float on = 0.5f + 0.5f * std::sin(float(ctx.time) * 6 + float(i));
        dl->AddCircleFilled(at, r * 0.09f, ToU32(WithAlpha(kLightColour, 0.5f + 0.5f * on), a));
    }
}

}  // namespace drift
