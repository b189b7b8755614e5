/*
 * Wires up a playable field by hand, so that tests can drive the game manager without a full game
 * scene. The constructor creates the objects and links them through the manager's and panels'
 * public fields, but steps no frames and loads no world. A test can therefore still add objects,
 * such as a save manager, before the first frame. After that it loads asteroid records or a whole
 * save, sets gold, and steps the scene until a condition holds.
 */
#pragma once
// A small field around a real game manager: ledger, tutorial (finished unless stages are given),
// ship catalogue, station, scanner, notification line, the game manager with one sensor ring and the
// scene's asteroid, outpost and mining ship recipes, the field panels with the scene's scan panel and
// marker recipes, and the two bays either side of y = -5.88.
#include <functional>
#include <string>
#include <vector>

#include "core/CurrencyController.h"
#include "field/Asteroid.h"
#include "field/BezierPoint.h"
#include "field/GameManager.h"
#include "field/MiningShipPrefab.h"
#include "field/MiningStation.h"
#include "field/MiningStationPrefab.h"
#include "field/Outpost.h"
#include "field/OutpostPrefab.h"
#include "field/ScannerSweep.h"
#include "fleet/ShipManager.h"
#include "panels/FieldPanels.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/widgets/Text.h"
#include "scene/FieldPrefabs.h"
#include "support/GameSounds.h"
#include "support/RunUntil.h"
#include "tutorial/TutorialManager.h"
#include "ui/AudioManager.h"
#include "ui/NotificationDisplay.h"

namespace drift::test {

struct GameManagerFixture {
    static constexpr float kFrame = 1.0f / 60.0f;

    // The pointers below refer to components created in this scene and are not deleted here, so
    // they are of use only as long as the fixture lives.
    Scene scene;
    CurrencyController* ledger = nullptr;
    TutorialManager* tutorial = nullptr;
    ShipManager* catalogue = nullptr;
    MiningStation* station = nullptr;
    ScannerSweep* scanner = nullptr;
    NotificationDisplay* notifications = nullptr;
    GameManager* gm = nullptr;
    FieldPanels* panels = nullptr;

    explicit GameManagerFixture(std::vector<TutorialStage> stages = {}) {
        // The body fills the members by reference and moves from stages, so it is written to run
        // once.
        scene.Build([&] {
            ledger = scene.CreateObject("Ledger")->AddComponent<CurrencyController>();
            ledger->wasLoaded = true;  // no new-player gold
            tutorial = scene.CreateObject("Tutorial")->AddComponent<TutorialManager>();
            tutorial->allStages = std::move(stages);
            catalogue = scene.CreateObject("Ships")->AddComponent<ShipManager>();
            Ship skiff;
            skiff.shipName = "Skiff";
            skiff.miningSpeed = 2;
            skiff.flySpeed = 2;
            skiff.capacity = 4;
            skiff.efficiency = 6;
            skiff.shipLevel = 0;
            // The catalogue holds this one type, at index 0. No ship count is set here, so a test
            // that wants to assign a Skiff raises currentCount itself.
            catalogue->shipTemplates = {skiff};
            notifications = scene.CreateObject("Message")->AddComponent<NotificationDisplay>();
            test::UseGameSounds(*scene.CreateObject("Audio")->AddComponent<AudioManager>());
            station = MiningStationPrefab::Build(scene, nullptr)->GetComponent<MiningStation>();
            GameObject* scan = scene.CreateObject("Scanner");
            scanner = scan->AddComponent<ScannerSweep>();
            scanner->drone = scan->CreateChild("Drone");

            gm = scene.CreateObject("GameManager")->AddComponent<GameManager>();
            gm->fogCentre = scene.CreateObject("Centre");
            // The scanner and the manager share one centre object, which is why this link waits
            // until the manager's fogCentre exists.
            scanner->fieldCentre = gm->fogCentre;
            gm->scanner = scanner;
            SensorTier ring;
            ring.asteroidCount = 5;
            ring.minDist = 6;
            ring.maxDist = 14;
            ring.fogRange = 30;
            ring.mineralTemplate = {1, 0.5, 0, 0, 0};
            // Copying the first ring carries over its mineral mix; the count, distances and fog
            // range are then replaced. The bands, 6 to 14 and 16 to 24, do not overlap.
            SensorTier second = ring;
            second.asteroidCount = 3;
            second.minDist = 16;
            second.maxDist = 24;
            second.fogRange = 45;
            gm->newSensorTiers = {ring, second};
            // Just the first ring is in place at the start, so a new game here has 5 asteroids,
            // not 5 + 3.
            gm->sensorTiers = {ring};
            AsteroidTemplate brown;
            brown.name = "Brown";
            AsteroidTemplate grey;
            grey.name = "Grey";
            grey.rockID = "greyRock";
            // The order matters: a record's template index picks from this list, 0 for Brown and 1
            // for Grey.
            gm->asteroidTemplates = {brown, grey};
            gm->asteroidPrefab = &FieldPrefabs::BuildAsteroid;
            gm->asteroidParent = scene.CreateObject("Asteroids");
            // The panels sit on the manager's own object, so the manager has to be created first.
            panels = gm->gameObject().AddComponent<FieldPanels>();
            panels->scanPanelTemplate = FieldPrefabs::ScanPanel({0, -100});
            panels->scanPanelParent = scene.CreateObject("Panels");
            gm->outpostTemplate = OutpostPrefab::Build;
            gm->miningShipTemplate = MiningShipPrefab::Build;
            panels->outpostButtonTemplate = FieldPrefabs::OutpostMarker({0, 100});
            panels->outpostButtonParent = scene.CreateObject("Markers");
            gm->topBay = Bay("TopBay", {0, -4.5f, 0}, {0, -1, 0});
            gm->bottomBay = Bay("BottomBay", {0, -7.5f, 0}, {0, -11, 0});
            gm->earningText = scene.CreateObject("PerMinute")->AddComponent<Text>();
        });
    }

    // Creates its object in the fixture's scene and returns the component, ready to be assigned to
    // one of the manager's bays.
    BezierPoint* Bay(const char* name, Vec3 point, Vec3 handle) {
        GameObject* g = scene.CreateObject(name);
        g->localPosition = point;
        BezierPoint* bay = g->AddComponent<BezierPoint>();
        bay->SetHandle(handle);
        return bay;
    }

    // An asteroid record: position, shares, state; the rest of the nine fields fixed.
    static std::string Record(Vec3 p, const std::string& shares, int state, int templateIndex = 0) {
        // The z of p is ignored and written as 0, and to_string gives six decimals. For example,
        // {4, -2, 0} with shares "1,0,0,0,0" and state 3 gives
        // "4.000000,-2.000000,0#1,0,0,0,0#0#3#0#N00AA0A#0#0#1.5". The name is the same in every
        // record, so tell asteroids apart by position or index.
        return std::to_string(p.x) + "," + std::to_string(p.y) + ",0#" + shares + "#0#" + std::to_string(state) +
               "#0#N00AA0A#0#" + std::to_string(templateIndex) + "#1.5";
    }
    // Adds asteroids through the world's own load path, so their positions and shares are known.
    void AddAsteroids(const std::vector<std::string>& records) {
        std::string text;
        // The separator goes before each record except the first, so two records become "a|b" with
        // no empty record at either end.
        for (size_t i = 0; i < records.size(); ++i) text += (i ? "|" : "") + records[i];
        gm->LoadAsteroids(text);
    }
    // Writes the balance directly, replacing whatever was there instead of adding to it.
    void SetGold(double gold) { ledger->totalGold = gold; }
    double Gold() const { return ledger->totalGold; }

    double RunUntil(const std::function<bool()>& pred, double maxSeconds = 60) {
        // The test:: qualifier is needed because this member hides the free function of the same
        // name. The time limit counts scene seconds, stepped in frames of kFrame, not real time.
        return test::RunUntil(scene, pred, maxSeconds, kFrame);
    }
};

}  // namespace drift::test
