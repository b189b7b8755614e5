/*
 * Assembles debris pieces from templates. CreateDebris looks up the template by kind, builds the
 * object with its body and glint children, then hands reward, position and a random heading to
 * Debris::Setup. Awake registers the manager with its scene, and Instance finds it there through
 * the active scene.
 */
#include "field/DebrisManager.h"

#include "field/Debris.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

namespace drift {

DebrisManager* DebrisManager::Instance() { return Scene::Active()->Instance<DebrisManager>(); }

void DebrisManager::Awake() { scene().SetInstance<DebrisManager>(this); }

Vec3 DebrisManager::DirectionFrom(float x, float y) {
    Vec3 d = Vec3{x, y, 0}.Normalized();
    // A zero vector has no direction and would leave the piece standing still, so it becomes +x.
    return d == Vec3{} ? Vec3{1, 0, 0} : d;
}

Debris* DebrisManager::CreateDebris(double gold, double gems, Vec3 position, int kind) {
    // Negative kinds are refused first, as the cast to size_t below would turn them into huge
    // indices.
    if (kind < 0 || kind >= int(debrisTemplates.size())) {
        log().Warning("No debris template for kind " + std::to_string(kind));
        return nullptr;
    }
    const DebrisTemplate& t = debrisTemplates[size_t(kind)];
    // Assigned inside the builder, which returns only the root object; Setup below needs the
    // component itself.
    Debris* debris = nullptr;
    scene().Instantiate([&](Scene& s, GameObject* parent) {
        GameObject* root = s.CreateObject(t.name.empty() ? "Debris" : t.name, parent);
        debris = root->AddComponent<Debris>();
        debris->look = t;
        debris->kind = kind;
        debris->trailID = t.trailID;
        debris->burstID = t.burstID;
        debris->body = root->CreateChild("Body");
        debris->glint = root->CreateChild("Glint");
        return root;
    }, debrisParent);
    Vec3 direction = DirectionFrom(random().Range(-1.0f, 1.0f), random().Range(-1.0f, 1.0f));
    debris->Setup(gold, gems, position, direction);
    return debris;
}

}  // namespace drift
