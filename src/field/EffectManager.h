#pragma once
// The field's particle effects by key (one manager per scene). Each effect gets an emitter child; the
// first definition of a repeated key wins.
#include <string>
#include <unordered_map>
#include <vector>

#include "field/EffectDefinition.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace drift {

class ParticleEmitter;
class Random;

class EffectManager : public Component {
public:
    static EffectManager* Instance();

    // Scene data: set before creation, or through SetEffects afterwards.
    std::vector<EffectDefinition> allEffects;
    void SetEffects(std::vector<EffectDefinition> effects);

    // Emits count particles of the key's effect at position; an unknown key does nothing.
    void EmitAt(const std::string& key, Vec3 position, int count);
    // The same, drawing the particles' directions from random instead of the scene's source.
    void EmitAt(const std::string& key, Vec3 position, int count, Random& random);
    // The key's emitter, or nullptr.
    ParticleEmitter* GetEmitter(const std::string& key) const;

protected:
    void Awake() override;

private:
    void BuildTable();
    std::unordered_map<std::string, ParticleEmitter*> effectDictionary_;
};

}  // namespace drift
