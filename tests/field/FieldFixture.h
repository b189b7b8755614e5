#pragma once
// A small field for mining tests: a ledger, a ship catalogue, a fake asteroid list, and helpers to
// add asteroids, ship types and outposts and to step the scene until something happens.
#include <functional>
#include <vector>

#include "core/CurrencyController.h"
#include "field/Asteroid.h"
#include "field/BezierPoint.h"
#include "field/IAsteroidField.h"
#include "field/MiningShipPrefab.h"
#include "field/Outpost.h"
#include "field/OutpostPrefab.h"
#include "fleet/ShipManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "support/RunUntil.h"

namespace drift::test {

class FakeField : public Component, public IAsteroidField {
public:
    std::vector<Asteroid*> asteroids;
    Asteroid* GetAsteroid(int i) override {
        return i >= 0 && i < int(asteroids.size()) ? asteroids[size_t(i)] : nullptr;
    }
    int AsteroidCount() const override { return int(asteroids.size()); }
};

struct FieldFixture {
    static constexpr float kFrame = 1.0f / 60.0f;

    Scene scene;
    CurrencyController* ledger = nullptr;
    ShipManager* catalogue = nullptr;
    FakeField* field = nullptr;

    FieldFixture() {
        ledger = scene.CreateObject("Ledger")->AddComponent<CurrencyController>();
        ledger->wasLoaded = true;  // no new-player gold
        catalogue = scene.CreateObject("Ships")->AddComponent<ShipManager>();
        field = scene.CreateObject("Field")->AddComponent<FakeField>();
    }

    Asteroid* AddAsteroid(Vec3 position, Asteroid::Shares yields = {1, 0, 0, 0, 0}) {
        GameObject* go = scene.CreateObject("Asteroid" + std::to_string(field->asteroids.size()));
        go->localPosition = position;
        Asteroid* a = go->AddComponent<Asteroid>();
        a->resourceYields = yields;
        field->asteroids.push_back(a);
        return a;
    }

    // A ship type at level 0 (its base stats); returns its catalogue index.
    int AddShipType(double mining, double fly, double capacity, double efficiency) {
        Ship s;
        s.shipName = "Test " + std::to_string(catalogue->shipTemplates.size());
        s.miningSpeed = mining;
        s.flySpeed = fly;
        s.capacity = capacity;
        s.efficiency = efficiency;
        s.shipLevel = 0;
        catalogue->shipTemplates.push_back(s);
        return int(catalogue->shipTemplates.size()) - 1;
    }

    // The station bay a route ends at, with its handle.
    BezierPoint* AddBay(Vec3 position, Vec3 handle) {
        GameObject* go = scene.CreateObject("Bay");
        go->localPosition = position;
        BezierPoint* bay = go->AddComponent<BezierPoint>();
        bay->SetHandle(handle);
        return bay;
    }

    // A new outpost on the asteroid with the given slot values, its 12 ships created.
    Outpost* BuildOutpost(Asteroid* asteroid, BezierPoint* bay, double cargoCapacity, std::vector<int> slots = {}) {
        GameObject* go = scene.Instantiate(OutpostPrefab::Build, asteroid->outpostAnchor);
        Outpost* outpost = go->GetComponent<Outpost>();
        outpost->Setup(asteroid->Index(), asteroid, 0, cargoCapacity, bay);
        for (size_t i = 0; i < slots.size(); ++i) outpost->miningShips[i] = slots[i];
        outpost->SetupMiningShips(MiningShipPrefab::Build);
        return outpost;
    }

    // Steps whole frames until pred holds; returns the seconds it took, or -1 after maxSeconds.
    double RunUntil(const std::function<bool()>& pred, double maxSeconds = 30) {
        return test::RunUntil(scene, pred, maxSeconds, kFrame);
    }
};

}  // namespace drift::test
