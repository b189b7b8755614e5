/*
 * Holds the live particles of one effect. Emit appends new ones with a random direction, speed and
 * lifetime; Update moves, ages and fades those in the same vector, then removes the expired ones.
 */
#include "field/ParticleEmitter.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"

namespace drift {

void ParticleEmitter::Emit(Vec3 position, int count) { Emit(position, count, random()); }

void ParticleEmitter::Emit(Vec3 position, int count, Random& r) {
    gameObject().SetWorldPosition(position);
    // Once the cap is reached the rest of count is dropped, and no random numbers are drawn for
    // it.
    for (int i = 0; i < count && LiveCount() < definition.maxParticles; ++i) {
        float angle = r.Range(0.0f, 360.0f) * kDeg2Rad;
        float speed = r.Range(definition.minSpeed, definition.maxSpeed);
        Particle p;
        p.position = position;
        p.velocity = Vec3{std::cos(angle), std::sin(angle), 0} * speed;
        p.lifetime = r.Range(definition.minLifetime, definition.maxLifetime);
        p.colour = definition.colour;
        p.size = definition.size;
        particles.push_back(p);
    }
}

void ParticleEmitter::Update() {
    float dt = time().deltaTime;
    for (Particle& p : particles) {
        p.age += dt;
        p.position += p.velocity * dt;
        // Worked out afresh from the definition's alpha, so the fade does not compound: age 0.5 of
        // lifetime 2 gives 0.75 of it.
        p.colour.a = definition.colour.a * mathf::Clamp01(1 - p.age / p.lifetime);
    }
    std::erase_if(particles, [](const Particle& p) { return p.age >= p.lifetime; });
}

}  // namespace drift
