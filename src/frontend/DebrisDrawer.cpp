/*
 * Draws a debris piece from back to front: a pulsing halo, shaded fragments, then the moving
 * glint. Everything scales from one on-screen size, and the irregular outlines come from index
 * arithmetic, so a piece keeps its shape from frame to frame.
 */
#include "frontend/DebrisDrawer.h"

#include <cmath>
#include <vector>

#include "frontend/DrawContext.h"
#include "frontend/Palette.h"
#include "frontend/Shapes.h"
#include "platform/engine/GameObject.h"

namespace drift {

namespace {
constexpr float kTau = 6.2831853f;
}

void DebrisDrawer::DrawTyped(const Debris& debris, DrawContext& ctx) const {
    const GameObject& obj = debris.gameObject();
    ImVec2 c = ctx.map.Apply(obj.WorldPosition());
    const float size = ctx.map.Length(debris.look.size);
    // The margin of twice the size covers the halo, which reaches 1.8 times the size at full
    // pulse.
    if (!ctx.OnScreen(c, size * 2) || size < 0.5f) return;
    ImDrawList* dl = ctx.list;
    const float a = ctx.alpha;
    const float spin = (debris.body ? debris.body->WorldRotation() : obj.WorldRotation()) * kDeg2Rad;
    // Swings between 0 and 1 about every 2.1 seconds.
    const float pulse = 0.5f + 0.5f * float(std::sin(ctx.time * 3.0));

    shapes::RadialDisc(dl, c, size * (1.6f + 0.2f * pulse), ToU32(WithAlpha(debris.look.glintColour, 0.18f + 0.1f * pulse), a),
                       ToU32(WithAlpha(debris.look.glintColour, 0), a));
    // At least one fragment, as n is also a divisor below.
    const int n = std::max(1, debris.look.fragments);
    for (int i = 0; i < n; ++i) {
        float fa = spin + kTau * float(i) / float(n);
        float fd = n == 1 ? 0 : size * 0.45f;
        // Minus on y because screen y grows downwards.
        ImVec2 fc{c.x + std::cos(fa) * fd, c.y - std::sin(fa) * fd};
        // Varies the radius between 85% and 100% by index: i = 1 gives 37 % 5 = 2, so 0.925.
        float fr = size * (n == 1 ? 0.7f : 0.42f) * (0.85f + 0.15f * float((i * 37) % 5) / 4);
        std::vector<ImVec2> pts;
        std::vector<ImU32> cols;
        for (int k = 0; k < 5; ++k) {
            // The factor 1.7 turns the corners faster than the ring of fragments, so each one
            // tumbles as it circles.
            float ka = fa * 1.7f + kTau * float(k) / 5 + float(i);
            float kr = fr * (0.75f + 0.25f * float((k * 13 + i * 7) % 4) / 3);
            ImVec2 d{std::cos(ka), -std::sin(ka)};
            pts.push_back({fc.x + d.x * kr, fc.y + d.y * kr});
            // Light from the upper left: the dot product runs from -1 to 1, so the shade factor
            // runs from 0.35 to 1.05.
            float lit = -0.6f * d.x - 0.8f * d.y;
            cols.push_back(ToU32(Shade(debris.look.colour, 0.7f + 0.35f * lit), a));
        }
        shapes::FillFan(dl, fc, pts, ToU32(Shade(debris.look.colour, 1.1f), a), cols);
    }
    // The glint crosses the piece; it is brightest as it passes the middle.
    if (debris.glint) {
        Vec3 g = debris.glint->localPosition;
        // Half the sweep's width, with a floor that avoids dividing by zero when both ends
        // coincide.
        float span = std::max(0.01f, std::fabs(debris.shineMax.x - debris.shineMin.x) * 0.5f);
        // 1 at local x = 0, 0.5 halfway out and 0 from the span onwards.
        float k = mathf::Clamp01(1 - std::fabs(g.x) / span);
        if (k > 0.02f) {
            ImVec2 gc{c.x + g.x / span * size * 0.6f, c.y - g.y / span * size * 0.6f};
            Color gl = debris.look.glintColour;
            shapes::RadialDisc(dl, gc, size * 0.8f * k, ToU32(WithAlpha(gl, gl.a * k), a), ToU32(WithAlpha(gl, 0), a));
            float s = size * 1.1f * k;
            dl->AddLine({gc.x - s, gc.y}, {gc.x + s, gc.y}, ToU32(WithAlpha(gl, k), a), std::max(1.0f, size * 0.08f));
            dl->AddLine({gc.x, gc.y - s}, {gc.x, gc.y + s}, ToU32(WithAlpha(gl, k), a), std::max(1.0f, size * 0.08f));
        }
    }
}

}  // namespace drift
