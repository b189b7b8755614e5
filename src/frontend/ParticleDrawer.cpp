/*
 * Draws an emitter's particles as tinted squares of the soft dot texture, or as plain squares half
 * as wide when the context has no such texture.
 */
#include "frontend/ParticleDrawer.h"

#include "frontend/DrawContext.h"
#include "frontend/Palette.h"
#include "frontend/Shapes.h"

namespace drift {

void ParticleDrawer::DrawTyped(const ParticleEmitter& emitter, DrawContext& ctx) const {
    if (emitter.particles.empty()) return;
    // One soft sprite per particle: a dot with its own glow, four vertices each.
    if (ctx.softDot) ctx.list->PushTextureID(ctx.softDot);
    for (const Particle& p : emitter.particles) {
        ImVec2 c = ctx.map.Apply(p.position);
        // The half-width is at least 1.2, so tiny particles still show in a wide view.
        float r = std::max(1.2f, ctx.map.Length(p.size) * 1.8f);
        if (!ctx.OnScreen(c, r) || p.colour.a * ctx.alpha <= 0.01f) continue;
        ImU32 col = ToU32(p.colour, ctx.alpha);
        if (ctx.softDot)
            ctx.list->AddImage(ctx.softDot, {c.x - r, c.y - r}, {c.x + r, c.y + r}, {0, 0}, {1, 1}, col);
        else
            ctx.list->AddRectFilled({c.x - r * 0.5f, c.y - r * 0.5f}, {c.x + r * 0.5f, c.y + r * 0.5f}, col);
    }
    // Pairs with the push above under the same condition.
    if (ctx.softDot) ctx.list->PopTextureID();
}

}  // namespace drift
