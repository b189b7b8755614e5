/*
 * Builds a small playable field in memory and connects a BasicCameraController to it, so that
 * tests can drive the camera and read back what it did. The constructor creates and wires the
 * objects, subscribes to the reports and then runs one frame. After that a test changes the input,
 * the fog or the asteroids, lets time pass with Frame or Wait, and looks at the controller and the
 * recorded lists. Those lists keep growing until they are cleared.
 */
#pragma once
// The field's camera over a small field: a screen stack (ScreenRig), a game manager holding the fog
// and the asteroid list, the tutorial, a zoom bar, the galaxy view object, the field's interface and the galaxy transition.
// Records every camera move and zoom the field is told about.
#include <string>
#include <vector>

#include "field/Asteroid.h"
#include "field/GameManager.h"
#include "platform/engine/Camera.h"
#include "platform/widgets/Animator.h"
#include "tutorial/TutorialManager.h"
#include "ui/BasicCameraController.h"
#include "ui/GaussianTest.h"
#include "ui/ScreenRig.h"

namespace drift::testing {

struct CameraRig {
    // The two masks share no bit, so a test can tell which of them a camera was given.
    static constexpr uint32_t kStandardMask = 0x1, kSecondaryMask = 0x2;

    CameraRig() {
        Scene& scene = screens.scene;
        scene.Build([&] {
            field = scene.CreateObject("GameManager")->AddComponent<GameManager>();
            field->fogCentre = scene.CreateObject("FogCentre");
            field->View().currentRadius = 1000;
            tutorial = scene.CreateObject("Tutorial")->AddComponent<TutorialManager>();

            // The ends lie at y 5 and -5 and the indicator starts halfway at y 0. Its x of 1 and z
            // of 2 differ from the ends' zeros, so a move that overwrites them shows up.
            GameObject* bar = scene.CreateObject("ZoomBar");
            top = bar->CreateChild("Top");
            top->localPosition = {0, 5, 0};
            bottom = bar->CreateChild("Bottom");
            bottom->localPosition = {0, -5, 0};
            indicator = bar->CreateChild("Indicator");
            indicator->localPosition = {1, 0, 2};

            galaxy = scene.CreateObject("Galaxy");
            galaxy->SetActive(false);
            systemUI = scene.CreateObject("SystemUI");
            systemAnim = systemUI->AddComponent<Animator>();

            GameObject* secondaryObject = scene.CreateObject("Secondary Camera");
            secondary = secondaryObject->AddComponent<Camera>();
            secondary->SetEnabled(false);

            GameObject* cameraObject = scene.CreateObject("Main Camera");
            cameraObject->localPosition = {0, 0, -10};
            camera = cameraObject->AddComponent<Camera>();
            camera->orthographicSize = 10;
            effect = cameraObject->AddComponent<GaussianTest>();
            effect->mainCamera = camera;
            effect->secondaryCamera = secondary;
            effect->standardMask = kStandardMask;
            effect->secondaryMask = kSecondaryMask;
            effect->systemUI = systemUI;
            controller = cameraObject->AddComponent<BasicCameraController>();
            controller->topZoomBarTrans = top;
            controller->bottomZoomBarTrans = bottom;
            controller->currentZoomLevelObject = indicator;
            controller->galaxyView = galaxy;
            controller->systemUIAnim = systemAnim;
            controller->cameraPostProcess = effect;
        });
        // Subscribing has to come before the Frame call below, or the first report would be
        // missed. The callbacks hold this rig's address, so a copied or moved rig would not
        // receive the reports itself.
        GameManagerStatics& s = scene.Statics<GameManagerStatics>();
        s.OnCameraMove.Subscribe([this](Vec3 p) { moves.push_back(p); });
        s.OnZoomChange.Subscribe([this](float z) { zooms.push_back(z); });
        TutorialManager::Statics().OnTriggerStage.Subscribe([this](const std::string& id) { triggers.push_back(id); });
        Frame();  // the controller reports its starting view
    }

    Asteroid* AddAsteroid(Vec3 at, AsteroidState state = AsteroidState::Unscanned) {
        Asteroid* a = nullptr;
        screens.scene.Build([&] {
            GameObject* go = screens.scene.CreateObject("Asteroid" + std::to_string(field->AsteroidCount()));
            go->localPosition = at;
            a = go->AddComponent<Asteroid>();
        });
        a->SetState(state);
        field->asteroids.push_back(a);
        return a;
    }
    // A bare object without components, which is not added to the field's asteroid list.
    GameObject* AddTarget(Vec3 at) {
        GameObject* go = screens.scene.CreateObject("Target");
        go->localPosition = at;
        return go;
    }

    void Frame() { screens.Frame(); }
    void Wait(double seconds) { screens.Wait(seconds); }
    // Replaces the whole set of touches. Ids are list positions: going from two points to only the
    // second turns its id from 1 into 0. Every touch is in the Moved phase, and an empty list
    // means no fingers.
    void SetTouches(std::vector<Vec2> points) {
        std::vector<Touch> touches;
        for (size_t i = 0; i < points.size(); ++i) touches.push_back({int(i), points[i], {}, TouchPhase::Moved});
        screens.scene.input().SetTouches(touches);
    }
    // Position and Size ask the controller; to check what reached the camera itself, read the
    // camera member.
    Vec3 Position() const { return controller->Position(); }
    float Size() const { return controller->Size(); }
    void SetFog(Vec3 centre, float radius) {
        field->fogCentre->localPosition = centre;
        field->View().currentRadius = radius;
    }
    // Drops the starting report too, so a test can count only what follows. The tutorial triggers
    // are kept.
    void ClearReports() {
        moves.clear();
        zooms.clear();
    }

    ScreenRig screens;
    GameManager* field = nullptr;
    TutorialManager* tutorial = nullptr;
    GameObject *top = nullptr, *bottom = nullptr, *indicator = nullptr;
    GameObject *galaxy = nullptr, *systemUI = nullptr;
    Animator* systemAnim = nullptr;
    Camera* camera = nullptr;
    Camera* secondary = nullptr;
    GaussianTest* effect = nullptr;
    BasicCameraController* controller = nullptr;
    std::vector<Vec3> moves;
    std::vector<float> zooms;
    std::vector<std::string> triggers;
};

}  // namespace drift::testing
