/*
 * Checks how effect keys lead to emitters and live particles. Each test gets its own scene, with
 * the effects registered before its body runs. A test emits by key, fetches that key's emitter and
 * reads its particles, advancing scene time where ageing matters.
 */
#include <gtest/gtest.h>

#include "field/EffectManager.h"
#include "field/ParticleEmitter.h"
#include "platform/engine/Scene.h"

namespace drift {
namespace {

// Giving both lifetime bounds the same value makes the moment of death predictable.
EffectDefinition Effect(const char* key, int cap = 64, float lifetime = 1) {
    EffectDefinition d;
    d.effectID = key;
    d.minLifetime = d.maxLifetime = lifetime;
    d.maxParticles = cap;
    return d;
}

class EffectManagerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The repeated key has a cap of 1 against 64, so the emitter's cap shows which definition
        // was kept.
        effects->SetEffects({Effect("brownRock"), Effect("sparkleBurst", 5), Effect("brownRock", 1)});
    }
    int TotalLive() const {
        int n = 0;
        for (ParticleEmitter* e : scene.FindAllObjectsOfType<ParticleEmitter>()) n += e->LiveCount();
        return n;
    }
    // Must stay declared before effects, whose initialiser uses it.
    Scene scene;
    EffectManager* effects = scene.CreateObject("Effects")->AddComponent<EffectManager>();
};

TEST_F(EffectManagerFixture, EmitsAtThePositionAndParticlesDieAtTheirLifetime) {
    EXPECT_EQ(EffectManager::Instance(), effects);
    effects->EmitAt("brownRock", {2, 3, 0}, 4);
    ParticleEmitter* rock = effects->GetEmitter("brownRock");
    ASSERT_NE(rock, nullptr);
    EXPECT_EQ(rock->definition.maxParticles, 64);  // the first definition of a key wins
    ASSERT_EQ(rock->LiveCount(), 4);
    EXPECT_EQ(rock->particles[0].position, (Vec3{2, 3, 0}));
    scene.Advance(0.5);
    EXPECT_EQ(rock->LiveCount(), 4);
    EXPECT_NE(rock->particles[0].position, (Vec3{2, 3, 0}));
    EXPECT_LT(rock->particles[0].colour.a, 1.0f);
    // 0.5 + 0.6 puts the particles at 1.1 seconds, past their lifetime of 1.
    scene.Advance(0.6);
    EXPECT_EQ(rock->LiveCount(), 0);
}

TEST_F(EffectManagerFixture, LiveParticlesAreCappedPerEmitter) {
    effects->EmitAt("sparkleBurst", {}, 4);
    // 4 + 4 asks for 8; the cap of 5 leaves room for one more.
    effects->EmitAt("sparkleBurst", {}, 4);
    EXPECT_EQ(effects->GetEmitter("sparkleBurst")->LiveCount(), 5);
}

TEST_F(EffectManagerFixture, UnknownKeyEmitsNothingSilently) {
    effects->EmitAt("noSuchEffect", {1, 1, 0}, 10);
    EXPECT_EQ(TotalLive(), 0);
    EXPECT_EQ(effects->GetEmitter("noSuchEffect"), nullptr);
    EXPECT_TRUE(scene.log().Lines().empty());
}

}  // namespace
}  // namespace drift
