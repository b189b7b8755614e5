#pragma once
// Particles of every effect: soft dots of the effect's colour, fading with age (the emitter fades
// their alpha), with a faint glow around the larger ones.
#include "field/ParticleEmitter.h"
#include "frontend/ComponentDrawer.h"

namespace drift {

class ParticleDrawer : public TypedDrawer<ParticleEmitter> {
public:
    int DrawOrder() const override { return 5; }

protected:
    void DrawTyped(const ParticleEmitter& emitter, DrawContext& ctx) const override;
};

}  // namespace drift
