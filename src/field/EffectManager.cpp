/*
 * Maps effect keys to emitters and forwards emission requests to them. BuildTable creates one
 * child object with an emitter per distinct key, and runs on Awake and again on each SetEffects.
 * Both EmitAt overloads go through GetEmitter and do nothing when it returns null.
 */
#include "field/EffectManager.h"

#include "field/ParticleEmitter.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

namespace drift {

EffectManager* EffectManager::Instance() { return Scene::Active()->Instance<EffectManager>(); }

void EffectManager::Awake() {
    scene().SetInstance<EffectManager>(this);
    BuildTable();
}

void EffectManager::SetEffects(std::vector<EffectDefinition> effects) {
    allEffects = std::move(effects);
    BuildTable();
}

void EffectManager::BuildTable() {
    // Old emitters go at once, before new children with possibly the same names appear. Emitter
    // pointers taken from GetEmitter earlier must not be used after a rebuild.
    for (auto& [key, emitter] : effectDictionary_) scene().DestroyImmediate(&emitter->gameObject());
    effectDictionary_.clear();
    for (const EffectDefinition& def : allEffects) {
        // Skipping known keys makes the first definition win and avoids a second child that the
        // table would not reach.
        if (effectDictionary_.count(def.effectID)) continue;
        GameObject* child = gameObject().CreateChild(def.effectID);
        ParticleEmitter* emitter = child->AddComponent<ParticleEmitter>();
        emitter->definition = def;
        effectDictionary_[def.effectID] = emitter;
    }
}

void EffectManager::EmitAt(const std::string& key, Vec3 position, int count) {
    if (ParticleEmitter* e = GetEmitter(key)) e->Emit(position, count);
}

void EffectManager::EmitAt(const std::string& key, Vec3 position, int count, Random& random) {
    if (ParticleEmitter* e = GetEmitter(key)) e->Emit(position, count, random);
}

// Uses find because operator[] would insert a null entry for an unknown key, which the rebuild
// loop would then dereference.
ParticleEmitter* EffectManager::GetEmitter(const std::string& key) const {
    auto it = effectDictionary_.find(key);
    return it == effectDictionary_.end() ? nullptr : it->second;
}

}  // namespace drift
