/*
 * Builds a mining ship's object tree and hands its laser line and impact marker to the ship
 * component. With wraps Build into a reusable recipe that also gives each new ship the two easing
 * curves.
 */
#include "field/MiningShipPrefab.h"

#include "field/LaserLine.h"
#include "field/MiningShip.h"
#include "platform/engine/GameObject.h"

namespace drift {

GameObject* MiningShipPrefab::Build(Scene& scene, GameObject* parent) {
    GameObject* root = scene.CreateObject("MiningShip", parent);
    root->localScale = {0.15f, 0.15f, 1};
    MiningShip* ship = root->AddComponent<MiningShip>();
    root->CreateChild("Body");
    GameObject* laser = root->CreateChild("Laser");
    ship->laser = laser->AddComponent<LaserLine>();
    // Laser and marker start switched off, so a new ship shows no beam before it mines.
    laser->SetActive(false);
    ship->laserImpact = root->CreateChild("Impact");
    ship->laserImpact->SetActive(false);
    return root;
}

Prefab MiningShipPrefab::With(AnimationCurve speedCurve, AnimationCurve rotationCurve) {
    // The lambda holds its own copies of the curves, so the recipe can be used after With has
    // returned.
    return [speedCurve, rotationCurve](Scene& scene, GameObject* parent) {
        GameObject* root = Build(scene, parent);
        MiningShip* ship = root->GetComponent<MiningShip>();
        ship->speedCurve = speedCurve;
        ship->rotationCurve = rotationCurve;
        return root;
    };
}

}  // namespace drift
