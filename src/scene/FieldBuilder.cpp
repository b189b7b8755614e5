/*
 * Turns the values of FieldLayout into the live field: world objects under one root and their
 * world-space widgets under another. Build runs the steps in order, since the later ones attach to
 * those roots and the scanner copies the field centre stored in the game manager. The game manager
 * must already be in the parts; the station, scanner and camera controller are added to the parts
 * for later builders. Things that appear during play are not made here but handed over as
 * templates with a parent to hold them.
 */
#include "scene/FieldBuilder.h"

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Camera.h"
#include "ui/BasicCameraController.h"

#include "field/BezierHolder.h"
#include "field/BezierPoint.h"
#include "field/DebrisManager.h"
#include "field/GameManager.h"
#include "field/MiningShipPrefab.h"
#include "field/MiningStation.h"
#include "field/MiningStationPrefab.h"
#include "field/OutpostPrefab.h"
#include "field/ScannerSweep.h"
#include "panels/FieldPanels.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "scene/FieldPrefabs.h"
#include "scene/MainSceneParts.h"
#include "scene/SceneContent.h"
#include "scene/StationControls.h"
#include "scene/UiFactory.h"
#include "ui/AnchoredUI.h"

namespace drift {

namespace {
constexpr Color kRingColour{0.35f, 0.85f, 1.0f, 0.8f};
constexpr Color kHurryColour{0.42f, 0.18f, 0.70f, 1};
constexpr Color kHeatColour{1.0f, 0.45f, 0.15f, 0.85f};
constexpr Color kTapColour{1, 1, 1, 0};  // an invisible pad over the station

// Creates one bay and its route handle under the given parent and returns the point for the game
// manager to keep. The offset is local to the parent, so the field's centre is not added here.
BezierPoint* MakeBay(Scene& scene, GameObject* parent, const char* name, const FieldLayout::Bay& bay) {
    GameObject* g = scene.CreateObject(name, parent);
    g->localPosition = bay.offset;
    BezierPoint* point = g->AddComponent<BezierPoint>();
    GameObject* handle = g->CreateChild("Handle");
    // Place the handle by its world offset; the home station is not rotated or scaled.
    const BezierHolder h(bay.offset, bay.handleAngle, bay.handleDistance);
    // The handle is computed from the bay's offset, then made relative to the bay. For the default
    // top bay, offset (0, 1.2) with a handle 3 straight up gives (0, 4.2), and the local position
    // becomes (0, 3).
    handle->localPosition = h.Handle() - bay.offset;
    point->handle = handle;
    return point;
}

// Any name other than "linear" gives the eased curve. Layouts that went through FieldLayout::Read
// hold just the two accepted names.
AnimationCurve Curve(const std::string& name) {
    return name == "linear" ? AnimationCurve::Linear(0, 0, 1, 1) : AnimationCurve::EaseInOut(0, 0, 1, 1);
}
}  // namespace

void FieldBuilder::Build(Scene& scene, const SceneContent& content, MainSceneParts& parts) {
    const FieldLayout& layout = content.field;
    parts.field = scene.CreateObject("Field");
    parts.worldCanvas = scene.CreateObject("WorldCanvas");
    // At the default scale of 0.01 the 260 pixel tap pad covers 2.6 world units. The z scale stays
    // 1.
    parts.worldCanvas->localScale = {layout.worldCanvasScale, layout.worldCanvasScale, 1};

    GameManager* gm = parts.gameManager;
    // Has to be set before BuildScanner, which copies this pointer into the scanner.
    gm->fogCentre = parts.field->CreateChild("FieldCentre");
    gm->fogCentre->localPosition = layout.fieldCentre;
    FieldView& view = gm->View();
    view.background = parts.field->CreateChild("Background");
    view.background->localPosition = layout.fieldCentre;
    view.fogObject = parts.field->CreateChild("Fog");
    view.fogObject->localPosition = layout.fieldCentre;
    gm->asteroidParent = parts.field->CreateChild("Asteroids");
    // The debris manager is optional; when none is stored, no "Debris" node is made.
    if (DebrisManager* debris = scene.StoredInstance<DebrisManager>())
        debris->debrisParent = parts.field->CreateChild("Debris");

    BuildHomeStation(scene, content, parts);
    BuildStation(scene, content, parts);
    BuildScanner(scene, content, parts);
    WirePrefabs(scene, content, parts);

    // The camera's first view, until the camera controller reports its own.
    GameManagerStatics& statics = scene.Statics<GameManagerStatics>();
    statics.camera.lastPosition = layout.cameraPosition;
    statics.camera.lastSize = layout.cameraSize;
    BuildCamera(scene, content, parts);
}

// The player's view: drag, fling, zoom (wheel, Q/W, pinch), the galaxy view on N, pans and follows.
void FieldBuilder::BuildCamera(Scene& scene, const SceneContent& content, MainSceneParts& parts) {
    const FieldLayout& layout = content.field;
    GameObject* g = scene.CreateObject("Main Camera");
    // Only x and y come from the layout. The z of -10 holds the camera back from the field's plane
    // whatever z the layout gives.
    g->localPosition = {layout.cameraPosition.x, layout.cameraPosition.y, -10};
    Camera* camera = g->AddComponent<Camera>();
    camera->orthographicSize = layout.cameraSize;
    BasicCameraController* controller = g->AddComponent<BasicCameraController>();
    controller->mainCamera = camera;
    controller->galaxyZoomRate = AnimationCurve::EaseInOut(0, 0, 1, 1);
    controller->panCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    parts.camera = controller;
}

// The bays are children of an object placed at the field's centre, so they move with it: a centre
// of (5, 0) puts the default top bay at (5, 1.2).
void FieldBuilder::BuildHomeStation(Scene& scene, const SceneContent& content, MainSceneParts& parts) {
    GameObject* home = parts.field->CreateChild("HomeStation");
    home->localPosition = content.field.fieldCentre;
    parts.gameManager->topBay = MakeBay(scene, home, "TopBay", content.field.topBay);
    parts.gameManager->bottomBay = MakeBay(scene, home, "BottomBay", content.field.bottomBay);
}

// The prefab must supply a MiningStation on its root, as the component is used without a check.
// Display values come from the layout, while tap speed and efficiency come from research level
// zero.
void FieldBuilder::BuildStation(Scene& scene, const SceneContent& content, MainSceneParts& parts) {
    const FieldLayout& layout = content.field;
    GameObject* root = MiningStationPrefab::Build(scene, parts.field);
    MiningStation* station = root->GetComponent<MiningStation>();
    station->scale = layout.stationScale;
    station->hitMaxScale = layout.stationHitMaxScale;
    station->maxWidth = layout.stationLaserWidth;
    // The station's current value is passed along with the research type, so this has to run after
    // the prefab has set up the station.
    station->SetMiningSpeed(content.LevelZero(ResearchType::TapSpeed, station->miningSpeed));
    station->SetMaxEfficiency(content.LevelZero(ResearchType::TapEfficiency, station->maxEfficiency));
    parts.station = station;

    // Tap pad with its heat ring and the station's own gain labels, kept over the station body.
    GameObject* panel = UiFactory::Node(scene, parts.worldCanvas, "StationPanel", {}, {layout.tapButtonSize, layout.tapButtonSize});
    Image* ring = UiFactory::Picture(scene, panel, "HeatRing", {}, {layout.tapButtonSize, layout.tapButtonSize}, kHeatColour, "ring");
    // A radial fill lets the ring show a fraction of a full turn, and leaving it out of hit
    // testing keeps it from taking taps meant for the pad of the same size.
    ring->fillMethod = FillMethod::Radial360;
    ring->raycastTarget = false;
    Button* tap = UiFactory::MakeButton(scene, panel, "TapButton", {}, {layout.tapButtonSize, layout.tapButtonSize}, kTapColour);
    tap->AddListener([station] { station->Tap(); });
    // With a pad of 260 the labels' centre sits 156 above the middle, past the pad's edge at 130.
    GameObject* labels = UiFactory::Node(scene, panel, "GainLabels", {0, layout.tapButtonSize * 0.6f}, {400, 80});
    station->gainLabels.labelTemplate = FieldPrefabs::GainLabel(FieldPrefabs::kWorldFontSize);
    station->gainLabels.parent = labels;

    // The controls sit on the station's world object but hold the panel, which belongs to the
    // other root, and so join the two. The panel itself is created at the origin.
    StationControls* controls = root->AddComponent<StationControls>();
    controls->station = station;
    controls->panel = panel;
    controls->tapButton = tap;
    controls->heatRing = ring;
    // The target picture lives in the HUD; the interface builder links it.
}

// Builds the sweep, its drone and its panel. Drone, ring and hurry button start hidden, and the
// scanner holds pointers to all three. It is published both in the parts and in the game manager.
void FieldBuilder::BuildScanner(Scene& scene, const SceneContent& content, MainSceneParts& parts) {
    GameObject* root = parts.field->CreateChild("Scanner");
    ScannerSweep* scanner = root->AddComponent<ScannerSweep>();
    scanner->fieldCentre = parts.gameManager->fogCentre;
    scanner->drone = root->CreateChild("Drone");
    scanner->drone->SetActive(false);

    GameObject* panel = UiFactory::Node(scene, parts.worldCanvas, "ScannerPanel", {}, {600, 600});
    // The panel is not a child of the scanner, so it needs this anchor to sit at the scanner's
    // position.
    panel->AddComponent<AnchoredUI>()->SetTarget(root);
    scanner->progressRing = UiFactory::Picture(scene, panel, "Ring", {}, {600, 600}, kRingColour, "ring");
    scanner->progressRing->fillMethod = FillMethod::Radial360;
    scanner->progressRing->raycastTarget = false;
    scanner->progressRing->gameObject().SetActive(false);
    const float font = FieldPrefabs::kWorldFontSize;
    // The ring reaches 300 below the centre and the button's top edge is at -345, which leaves 45
    // between them.
    scanner->hurryButton = UiFactory::MakeButton(scene, panel, "HurryButton", {0, -400}, {420, 110}, kHurryColour);
    // The caption covers -190 to 70 and the cost 80 to 200, so both fit side by side in a button
    // reaching from -210 to 210.
    UiFactory::Label(scene, &scanner->hurryButton->gameObject(), "Label", {-60, 0}, {260, 110}, font, "HURRY");
    scanner->hurryCostText = UiFactory::Label(scene, &scanner->hurryButton->gameObject(), "Cost", {140, 0}, {120, 110}, font);
    scanner->hurryButton->AddListener([scanner] { scanner->Hurry(); });
    scanner->hurryButton->gameObject().SetActive(false);
    parts.scanner = scanner;
    parts.gameManager->scanner = scanner;
}

// Gives the game manager and a new FieldPanels component what they need to make asteroids,
// outposts, ships, scan panels and markers later. Of the scene itself, only that component and two
// parent nodes are created.
void FieldBuilder::WirePrefabs(Scene& scene, const SceneContent& content, MainSceneParts& parts) {
    const FieldLayout& layout = content.field;
    GameManager* gm = parts.gameManager;
    gm->asteroidPrefab = &FieldPrefabs::BuildAsteroid;
    FieldPanels* panels = gm->gameObject().AddComponent<FieldPanels>();
    panels->scanPanelTemplate = FieldPrefabs::ScanPanel(layout.scanPanelOffset);
    // A parent of zero size at the canvas origin just groups the panels and takes up no area of
    // its own.
    panels->scanPanelParent = UiFactory::Node(scene, parts.worldCanvas, "ScanPanels", {}, {0, 0});
    panels->outpostButtonTemplate = FieldPrefabs::OutpostMarker(layout.outpostMarkerOffset);
    panels->outpostButtonParent = UiFactory::Node(scene, parts.worldCanvas, "OutpostMarkers", {}, {0, 0});
    // Dock radius and handle distance go into the template, so they are settled for outposts when
    // this runs, not when one appears.
    OutpostPrefab::Options outpost;
    outpost.dockRadius = layout.dockRadius;
    outpost.bayHandleDistance = layout.bayHandleDistance;
    gm->outpostTemplate = OutpostPrefab::With(outpost);
    gm->miningShipTemplate = MiningShipPrefab::With(Curve(layout.shipSpeedCurve), Curve(layout.shipRotationCurve));
}

}  // namespace drift
