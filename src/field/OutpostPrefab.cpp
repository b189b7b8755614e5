/*
 * Assembles the object tree of an outpost and hands its parts to the Outpost component as plain
 * pointers. Build and the callable returned by With both end in BuildWith, which creates the root
 * first because the other parts hang below it. asteroid and mainShip are still null when the root
 * is returned.
 */
#include "field/OutpostPrefab.h"

#include <cmath>
#include <string>

#include "field/BezierPoint.h"
#include "field/Outpost.h"
#include "field/PathLine.h"
#include "platform/engine/GameObject.h"

namespace drift {

GameObject* OutpostPrefab::Build(Scene& scene, GameObject* parent) { return BuildWith(scene, parent, Options{}); }

Prefab OutpostPrefab::With(Options options) {
    // Captured by value, since the callable may run long after this call's options are gone.
    return [options](Scene& scene, GameObject* parent) { return BuildWith(scene, parent, options); };
}

GameObject* OutpostPrefab::BuildWith(Scene& scene, GameObject* parent, const Options& options) {
    GameObject* root = scene.CreateObject("Outpost", parent);
    Outpost* outpost = root->AddComponent<Outpost>();
    outpost->hub = root->CreateChild("Hub");

    GameObject* ring = root->CreateChild("DockingPoints");
    for (int i = 0; i < Outpost::kShipSlots; ++i) {
        float degrees = 360.0f / Outpost::kShipSlots * float(i);
        GameObject* point = ring->CreateChild("Dock" + std::to_string(i + 1));
        // Slot 3 sits at 360 / 12 x 3 = 90 degrees, so at (dockRadius, 0), and its turn of -90
        // brings "up" to +x.
        point->localPosition = Vec3{std::sin(degrees * kDeg2Rad), std::cos(degrees * kDeg2Rad), 0} * options.dockRadius;
        point->localRotation = -degrees;  // "up" points away from the hub
        // Pushed in slot order, so dockingPoints[i] belongs to slot i.
        outpost->dockingPoints.push_back(point);
    }

    GameObject* bay = root->CreateChild("CargoBay");
    outpost->cargoBay = bay->AddComponent<BezierPoint>();
    GameObject* handle = bay->CreateChild("Handle");
    handle->localPosition = {0, -options.bayHandleDistance, 0};
    outpost->cargoBay->handle = handle;

    outpost->cargoShip = root->CreateChild("CargoShip");
    outpost->cargoShip->SetActive(false);

    if (options.routeLine) outpost->cargoPath = root->CreateChild("Route")->AddComponent<PathLine>();

    outpost->augmentDisplay = root->CreateChild("Augments");
    for (int i = 0; i < Outpost::kAugmentSlots; ++i)
        outpost->augmentDisplay->CreateChild("Augment" + std::to_string(i + 1))->SetActive(false);
    return root;
}

}  // namespace drift
