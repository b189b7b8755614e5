/*
 * Builds the manager object with the station body as a child, and the laser and marker below the
 * body, so they move, shrink and hide with it while the manager itself stays active.
 */
#include "field/MiningStationPrefab.h"

#include "field/LaserLine.h"
#include "field/MiningStation.h"
#include "platform/engine/GameObject.h"

namespace drift {

GameObject* MiningStationPrefab::Build(Scene& scene, GameObject* parent) {
    GameObject* root = scene.CreateObject("MiningStation", parent);
    MiningStation* station = root->AddComponent<MiningStation>();
    station->station = root->CreateChild("Station");
    GameObject* laser = station->station->CreateChild("Laser");
    station->laser = laser->AddComponent<LaserLine>();
    station->impactMarker = station->station->CreateChild("Impact");
    return root;
}

}  // namespace drift
