#pragma once
// The particles of one effect: launched in random directions, moved and aged every frame, removed at
// the end of their lifetime; their alpha fades with age. Keeps at most definition.maxParticles alive
// (further emissions are dropped). The front-end draws `particles`.
#include <vector>

#include "field/EffectDefinition.h"
#include "field/Particle.h"
#include "platform/engine/Component.h"

namespace drift {

class Random;

class ParticleEmitter : public Component {
public:
    EffectDefinition definition;
    std::vector<Particle> particles;

    // Moves the emitter to position and launches count particles from there.
    void Emit(Vec3 position, int count);
    // The same with another uniform source: a feature whose effects must not move the scene's own
    // sequence (the UFO) brings its own.
    void Emit(Vec3 position, int count, Random& random);
    int LiveCount() const { return int(particles.size()); }

protected:
    void Update() override;
};

}  // namespace drift
