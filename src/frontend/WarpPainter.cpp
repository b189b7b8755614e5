/*
 * Draws 90 streaks and a glowing core around the middle of the output, with amount setting their
 * length, size and opacity. No state is kept: the streaks are generated again on each call and
 * moved by the context's time.
 */
#include "frontend/WarpPainter.h"

#include <cmath>
#include <cstdint>

#include "frontend/Palette.h"
#include "frontend/Shapes.h"

namespace drift {

void WarpPainter::Draw(float amount, DrawContext& ctx) {
    if (amount <= 0.01f || !ctx.view) return;
    const float w = float(ctx.view->width()), h = float(ctx.view->height());
    const ImVec2 c{w * 0.5f, h * 0.5f};
    const float reach = std::hypot(w, h) * 0.5f;
    shapes::NoAntiAlias plain(ctx.list);
    // The fixed seed gives each streak the same angle, speed and offset in every frame, so only
    // phase moves it.
    uint32_t s = 0x5EED;
    auto next = [&] {
        s = s * 1664525u + 1013904223u;
        return float(s >> 8) / float(1 << 24);
    };
    const float phase = float(std::fmod(ctx.time * 1.7, 1.0));
    for (int i = 0; i < 90; ++i) {
        float a = next() * 6.2831853f, speed = 0.5f + next();
        float t = std::fmod(next() + phase * speed, 1.0f);
        // Squaring t makes a streak gain speed outwards: t 0.5 starts it at a quarter of reach.
        float r0 = reach * t * t, r1 = r0 + reach * (0.05f + 0.25f * amount) * (0.3f + t);
        ImVec2 d{std::cos(a), std::sin(a)};
        ctx.list->AddLine({c.x + d.x * r0, c.y + d.y * r0}, {c.x + d.x * r1, c.y + d.y * r1},
                          ToU32({0.75f, 0.85f, 1, 0.55f * amount * t}), 1.0f + 1.6f * t);
    }
    shapes::RadialDisc(ctx.list, c, reach * (0.15f + 0.25f * amount), ToU32({0.8f, 0.88f, 1, 0.32f * amount}),
                       ToU32({0.8f, 0.88f, 1, 0}), 32);
}

}  // namespace drift
