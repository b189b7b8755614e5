#include "frontend/ParticleDrawer.h"

#include "frontend/DrawContext.h"
#include "frontend/Palette.h"
#include "frontend/Shapes.h"

namespace drift {

void ParticleDrawer::DrawTyped(const ParticleEmitter& emitter, DrawContext& ctx) const {
    for (const Particle& p : emitter.particles) {
        ImVec2 c = ctx.map.Apply(p.position);
        float r = std::max(0.8f, ctx.map.Length(p.size));
        if (!ctx.OnScreen(c, r * 2.5f) || p.colour.a * ctx.alpha <= 0.01f) continue;
        if (r > 2.0f)
            shapes::RadialDisc(ctx.list, c, r * 2.4f, ToU32(WithAlpha(p.colour, p.colour.a * 0.35f), ctx.alpha),
                               ToU32(WithAlpha(p.colour, 0), ctx.alpha), 12);
        ctx.list->AddCircleFilled(c, r, ToU32(p.colour, ctx.alpha), r > 3 ? 12 : 6);
    }
}

}  // namespace drift
