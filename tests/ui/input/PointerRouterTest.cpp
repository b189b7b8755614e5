/*
 * Checks how presses, moves, releases and wheel notches given in window pixels reach buttons,
 * sliders, text fields, drag handlers, the camera and objects in the field. Most tests use a
 * showcase scene through a fixture that takes canvas positions and converts them; the later ones
 * build the main scene and route a pointer over its real screens. Router calls act on widgets at
 * once, while touches and camera movement need BeginFrame followed by a scene step.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "boosts/EventPather.h"
#include "core/CurrencyController.h"
#include "field/Debris.h"
#include "field/DebrisManager.h"
#include "field/GameManager.h"
#include "fleet/ShipManager.h"
#include "platform/services/Services.h"
#include "scene/MainScene.h"
#include "support/Showcase.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Scene.h"
#include "platform/services/Services.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/IDragHandler.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Slider.h"
#include "scene/MainScene.h"
#include "ui/BasicCameraController.h"
#include "ui/CameraDraggable.h"
#include "ui/UIScreen.h"
#include "ui/input/PointerRouter.h"

namespace drift {
namespace {

// The output is 540x960: canvas pixels are output pixels x 2, y flipped.
Vec2 Out(Vec2 canvas) { return {canvas.x * 0.5f, (1920 - canvas.y) * 0.5f}; }

// Counts the calls and sums the movement, so a test can tell whether a drag arrived, ended, and
// how far it went.
struct RecordingDrag : Component, IDragHandler {
    int began = 0, ended = 0;
    Vec2 total{}, last{};
    void OnBeginDrag(Vec2) override { ++began; }
    void OnDrag(Vec2 d) override { total += d; }
    void OnEndDrag(Vec2 l) override {
        ++ended;
        last = l;
    }
};

struct PointerFixture : ::testing::Test {
    Scene scene{3};
    Showcase show;
    // Declared after the scene it refers to, so it is built later and destroyed earlier.
    PointerRouter router{scene};
    int clicks = 0;
    double now = 0;
    void SetUp() override {
        show = Showcase::Build(scene);
        show.normal->AddListener([this] { ++clicks; });
        router.SetView(ViewMapping(540, 960));
        scene.Step(1.0f / 60);
    }
    // BeginFrame goes first: it hands the pointer's state to the scene's input, which the step
    // then reads and afterwards clears.
    void Frame() {
        now += 1.0 / 60;
        router.BeginFrame(1.0f / 60, now);
        scene.Step(1.0f / 60);
    }
    // Takes canvas pixels: (540, 1200) becomes (270, 360) in the window, where y runs down.
    void Press(Vec2 c) { router.Press(Out(c).x, Out(c).y, now); }
    void Move(Vec2 c) { router.Move(Out(c).x, Out(c).y, now); }
    void Release(Vec2 c) { router.Release(Out(c).x, Out(c).y, now); }
    Vec2 ButtonCentre(Button* b) { return b->gameObject().GetComponent<RectTransform>()->WorldRect().center(); }
};

TEST_F(PointerFixture, TapOnAButtonHoldsItThenClicksOnRelease) {
    Vec2 at = ButtonCentre(show.normal);
    Press(at);
    EXPECT_TRUE(show.normal->pressed);
    Frame();
    EXPECT_EQ(clicks, 0);
    Release(at);
    EXPECT_FALSE(show.normal->pressed);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerFixture, ReleaseAwayOrAfterADragDoesNotClick) {
    Vec2 at = ButtonCentre(show.normal);
    Press(at);
    // There is no Move in between, so the release position alone decides that this is not a click.
    Release(at + Vec2{0, 400});  // slid off the button
    Press(at);
    Move(at + Vec2{40, 0});      // a drag, even one that comes back
    Move(at);
    Release(at);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(show.normal->pressed);
}

TEST_F(PointerFixture, DisabledButtonNeitherPressesNorClicks) {
    int refused = 0;
    show.disabled->AddListener([&] { ++refused; });
    Vec2 at = ButtonCentre(show.disabled);
    Press(at);
    EXPECT_FALSE(show.disabled->pressed);
    Release(at);
    EXPECT_EQ(refused, 0);
}

TEST_F(PointerFixture, PointerIsTheScenesSingleTouchThroughItsPhases) {
    Vec2 at{540, 1200};
    Press(at);
    Frame();  // Began is seen in this frame's Update, then cleared
    Move(at + Vec2{10, 0});
    // Called without the step, so the touch can be examined before the scene clears it.
    router.BeginFrame(1.0f / 60, now);
    ASSERT_EQ(scene.input().TouchCount(), 1);
    EXPECT_EQ(scene.input().Touches()[0].phase, TouchPhase::Moved);
    // The touch is reported in canvas pixels: the pointer moved 5 window pixels, which are 10
    // here.
    EXPECT_FLOAT_EQ(scene.input().Touches()[0].deltaPosition.x, 10);
    scene.Step(1.0f / 60);
    Release(at);
    // Ended lasts for one frame; after the step, the next BeginFrame reports no touch at all.
    router.BeginFrame(1.0f / 60, now);
    ASSERT_EQ(scene.input().TouchCount(), 1);
    EXPECT_EQ(scene.input().Touches()[0].phase, TouchPhase::Ended);
    scene.Step(1.0f / 60);
    router.BeginFrame(1.0f / 60, now);
    EXPECT_EQ(scene.input().TouchCount(), 0);
}

TEST_F(PointerFixture, DragOverTheFieldPansTheCameraWithTheFingerAndFlings) {
    Camera* cam = scene.Instance<Camera>();
    Vec3 start = cam->Position();
    Vec2 at{540, 1200};  // empty field
    Press(at);
    Move(at + Vec2{160, 0});
    Frame();
    // 1920 canvas pixels show 12 units (size 6): the field follows the finger one to one.
    EXPECT_NEAR(cam->Position().x, start.x - 1.0f, 1e-3);
    Move(at + Vec2{320, 0});
    Frame();
    Release(at + Vec2{320, 0});
    Vec3 released = cam->Position();
    Frame();
    EXPECT_LT(cam->Position().x, released.x);  // the fling carries on
}

TEST_F(PointerFixture, WorldDragHandlerTakesFieldDragsInsteadOfTheCamera) {
    // Sits on the camera's object and not on a widget, so it receives drags that no widget has
    // taken.
    auto* handler = show.camera->AddComponent<RecordingDrag>();
    Camera* cam = scene.Instance<Camera>();
    Vec3 start = cam->Position();
    Vec2 at{540, 1200};
    Press(at);
    Move(at + Vec2{100, 50});
    Frame();
    Release(at + Vec2{100, 50});
    EXPECT_EQ(handler->began, 1);
    EXPECT_EQ(handler->ended, 1);
    EXPECT_FLOAT_EQ(handler->total.x, 100);
    EXPECT_FLOAT_EQ(handler->total.y, 50);
    // Compared exactly: with the handler present the camera must not move at all, not even by a
    // fling.
    EXPECT_EQ(cam->Position(), start);
}

TEST_F(PointerFixture, DragStartingOnAPanelDoesNotReachTheField) {
    auto* handler = show.camera->AddComponent<RecordingDrag>();
    Vec2 at{540, 300};  // on the panel's backdrop, no widget
    Press(at);
    Move(at + Vec2{200, 0});
    Frame();
    Release(at + Vec2{200, 0});
    // The same handler that receives field drags gets nothing, because the panel under the press
    // takes the pointer.
    EXPECT_EQ(handler->began, 0);
}

TEST_F(PointerFixture, TapOnDebrisClaimsIt) {
    Debris* d = DebrisManager::Instance()->CreateDebris(10, 0, {1, -1, 0}, 0);
    ASSERT_NE(d, nullptr);
    // The position is read back after this step, so the tap goes where the debris is now.
    scene.Step(1.0f / 60);
    // World (1, -1) with the camera at the origin, size 6: 160 canvas pixels per unit.
    Vec2 canvas = Vec2{540, 960} + Vec2{d->gameObject().WorldPosition().x, d->gameObject().WorldPosition().y} * 160;
    // At (1, -1) this is (540 + 160, 960 - 160) = (700, 800).
    Press(canvas);
    Release(canvas);
    EXPECT_TRUE(d->Claimed());
}

// The flying UFO takes the tap before the field; once it has gone a tap there reaches nothing.
TEST_F(PointerFixture, TapOnTheFlyingUfoOpensItsOfferOnce) {
    EventPather* route = scene.CreateObject("UFORoute")->AddComponent<EventPather>();
    int taps = 0;
    route->onTap = [&] { ++taps; };
    route->Setup();
    // Paused before the UFO is placed by hand, so its path does not carry it away from the spot
    // that is tapped.
    route->PausePath(true);
    route->ufo->SetWorldPosition({1, -1, 0});
    scene.Step(1.0f / 60);
    const Vec2 canvas = Vec2{540, 960} + Vec2{1, -1} * 160;  // 160 canvas pixels per unit
    Press(canvas);
    Release(canvas);
    EXPECT_EQ(taps, 1);
    // 400 pixels are 2.5 units to the side of it.
    Press(canvas + Vec2{400, 0});
    Release(canvas + Vec2{400, 0});
    EXPECT_EQ(taps, 1) << "a tap away from it";
    // The same spot is tapped again, so only the missing UFO can explain the unchanged count.
    route->DisableUFO();
    Press(canvas);
    Release(canvas);
    EXPECT_EQ(taps, 1);
}

TEST_F(PointerFixture, SliderFollowsThePointer) {
    Slider* slider = show.panel->Find("Slider")->GetComponent<Slider>();
    Rect r = slider->gameObject().GetComponent<RectTransform>()->WorldRect();
    // The press alone already sets the value: a quarter of the way along the track gives about
    // 0.25, with no drag needed.
    Press({r.x + r.width * 0.25f, r.center().y});
    EXPECT_NEAR(slider->value(), 0.25f, 0.01f);
    Move({r.x + r.width * 0.9f, r.center().y});
    EXPECT_NEAR(slider->value(), 0.9f, 0.01f);
    Release({r.x + r.width * 0.9f, r.center().y});
    EXPECT_FALSE(slider->pressed);
}

TEST_F(PointerFixture, TappedInputFieldTakesTheFocusUntilTappingElsewhere) {
    GameObject* g = CanvasNode(scene, show.canvas, "Name", {540, 1100}, {600, 100});
    scene.Build([&] { g->AddComponent<Image>(); });
    InputField* field = nullptr;
    scene.Build([&] { field = g->AddComponent<InputField>(); });
    Press({540, 1100});
    Release({540, 1100});
    EXPECT_TRUE(field->focused());
    EXPECT_EQ(router.focused(), field);
    // The field is 100 high around y = 1100 and so ends at 1150; this tap lies outside it and must
    // clear both the field's own focus and the router's record of it.
    Press({540, 1300});
    Release({540, 1300});
    EXPECT_FALSE(field->focused());
    EXPECT_EQ(router.focused(), nullptr);
}

TEST_F(PointerFixture, WheelZoomsTheCameraWithoutAController) {
    Camera* cam = scene.Instance<Camera>();
    float before = cam->orthographicSize;
    // Rests the pointer over empty field first, so the notch goes to the camera and not to a
    // widget.
    Move({540, 1200});
    router.Wheel(1);
    EXPECT_LT(cam->orthographicSize, before);
    EXPECT_FLOAT_EQ(scene.input().MouseScrollDelta(), 1);
}

// The camera's drag element: a clear image over the whole canvas, behind every other widget.
struct CameraCatcherFixture : PointerFixture {
    BasicCameraController* controller = nullptr;
    void SetUp() override {
        // The base set-up comes first because it fills in the showcase whose camera and canvas are
        // used below.
        PointerFixture::SetUp();
        scene.Build([&] {
            controller = show.camera->AddComponent<BasicCameraController>();
            GameObject* catcher = CanvasNode(scene, show.canvas, "CameraDrag", {540, 960}, {1080, 1920});
            // First among its siblings means drawn behind them, so buttons get the press before
            // this full-canvas image does.
            catcher->SetAsFirstSibling();
            catcher->AddComponent<Image>()->color = Color::Clear();
            catcher->AddComponent<CameraDraggable>();
        });
        scene.Step(1.0f / 60);
    }
};

TEST_F(CameraCatcherFixture, FieldDragsReachTheControllerThroughTheDragElement) {
    Camera* cam = scene.Instance<Camera>();
    Vec3 start = cam->Position();
    Vec2 at{540, 1200};
    Press(at);
    Move(at + Vec2{90, 0});
    Frame();
    EXPECT_TRUE(controller->currentlyDragging);
    // The controller's own rule: 450 pixels of drag move one size (6 units here), against the drag.
    EXPECT_NEAR(cam->Position().x, start.x - 90.0f / 450 * 6, 1e-3);
    Release(at + Vec2{90, 0});
    EXPECT_FALSE(controller->currentlyDragging);
}

TEST_F(CameraCatcherFixture, ButtonsOverTheDragElementStillClickAndTapsReachDebris) {
    Vec2 at = ButtonCentre(show.normal);
    Press(at);
    Release(at);
    EXPECT_EQ(clicks, 1);
    Debris* d = DebrisManager::Instance()->CreateDebris(10, 0, {1, -1, 0}, 0);
    scene.Step(1.0f / 60);
    // The catcher covers this point as well, so the tap has to pass through it to reach the
    // debris.
    Vec2 canvas = Vec2{540, 960} + d->gameObject().WorldPosition().xy() * 160;
    Press(canvas);
    Release(canvas);
    EXPECT_TRUE(d->Claimed());
}

TEST(PointerRouterField, DirectPanStopsAtTheEdgeOfTheExploredDisc) {
    Scene scene(5);
    scene.SetServices(Services::Headless());
    BuildMainScene(scene);  // it has its camera
    scene.Step(1.0f / 60);
    PointerRouter router(scene);
    router.SetView(ViewMapping(540, 960));
    // Makes this scene the active one before the manager is looked up through Instance.
    Scene::ActiveScope active(scene);
    GameManager* gm = GameManager::Instance();
    ASSERT_NE(gm, nullptr);
    // Drag the field far to the right, frame by frame, in the empty strip above the bottom buttons.
    double now = 0;
    // Window pixels are given directly here, without Out; this is (540, 520) on the canvas.
    router.Press(270, 700, now);
    for (int i = 1; i <= 100; ++i) {
        // 100 steps of 20 end at 270 + 2000 = 2270, far outside the 540 wide window; the drag
        // continues there all the same.
        router.Move(270 + float(i) * 20, 700, now += 1.0 / 60);
        router.BeginFrame(1.0f / 60, now);
        scene.Step(1.0f / 60);
    }
    router.Release(2270, 700, now);
    Vec3 off = scene.Instance<Camera>()->Position() - gm->FogCentre();
    // The two bounds belong together: the camera may not pass the radius, and it must come within
    // a tenth of it, or the limit would never have been tried.
    EXPECT_LE(off.xy().Length(), gm->FogRadius() + 1e-3f);
    EXPECT_GT(off.xy().Length(), gm->FogRadius() * 0.9f);  // it got there
}

// On the SHIPS screen scrolled to the bottom, taps on its close button and its x1 button reached
// the first ship's row, drawn over them but clipped away, and bought a ship level.
TEST(PointerRouterScroll, TapsAboveAScrolledListReachTheButtonsThePlayerSees) {
    Scene scene(5);
    scene.SetServices(Services::Headless());
    BuildMainScene(scene);
    scene.Step(1.0f / 60);
    Scene::ActiveScope active(scene);
    PointerRouter router(scene);
    router.SetView(ViewMapping(540, 960));
    // Plenty of gold, so a tap that strayed to the ship's row could pay for a level; without it
    // the level check at the end would prove little.
    CurrencyController::Instance()->AddCurrency(1e9, CurrencyType::Gold, false);
    ShipManager* ships = ShipManager::Instance();
    const std::string screen = "Canvas/Screens/UpgradesScreen";
    auto centre = [&](const std::string& path) {
        return scene.Find(path)->GetComponent<RectTransform>()->WorldRect().center();
    };
    auto tap = [&](Vec2 canvas) {
        router.Press(Out(canvas).x, Out(canvas).y, 0);
        router.Release(Out(canvas).x, Out(canvas).y, 0);
    };
    ships->OpenOnNone();
    scene.Advance(0.6);
    // 0 is the bottom of the list, which pushes the first row up out of the visible part.
    scene.Find(screen + "/Scroll")->GetComponent<ScrollView>()->SetVerticalNormalizedPosition(0);
    scene.Advance(0.1);
    const Rect row = scene.Find(screen + "/Scroll/UpgradeList/ShipUpgradePanel")->GetComponent<RectTransform>()->WorldRect();
    // Stops the test if the list has not scrolled that far, since the taps below would then prove
    // nothing.
    ASSERT_GT(row.y, centre(screen + "/FormatButton").y) << "the first row should lie above the list, over the buttons";

    tap(centre(screen + "/FormatButton"));
    // The tap moved the format on from x1, so it reached the button and not the row.
    EXPECT_EQ(ships->upgradeFormat, UpgradeFormat::TenLevels);
    tap(centre(screen + "/CloseButton"));
    scene.Advance(0.6);
    EXPECT_FALSE(ships->upgradesUI->IsOpen());
    // Neither tap bought anything, although the gold was there.
    EXPECT_EQ(ships->Level(0), 0);
}

// The main scene in a 540x960 window, with the pointer routed as the window routes it.
struct MainSceneWindow {
    Scene scene{5};
    // A pointer because the router is created only after the main scene has been built and
    // stepped; declared after the scene, it is also destroyed before it.
    std::unique_ptr<PointerRouter> router;
    ViewMapping view{540, 960};
    MainSceneWindow() {
        scene.SetServices(Services::Headless());
        BuildMainScene(scene);
        scene.Step(1.0f / 60);
        router = std::make_unique<PointerRouter>(scene);
        router->SetView(view);
    }
    // One wheel notch, then a frame.
    void Notch(float steps) {
        // The notch is given before BeginFrame, so the step that follows already acts on it.
        router->Wheel(steps);
        router->BeginFrame(1.0f / 60, 0);
        scene.Step(1.0f / 60);
    }
};

// A scan panel sliding under a pointer that stays put used to swallow the next notch.
TEST(PointerRouterWheel, EveryNotchZoomsTheFieldByTheSameStepWhereverThePointerRests) {
    MainSceneWindow w;
    Scene::ActiveScope active(w.scene);
    BasicCameraController* camera = BasicCameraController::Instance();
    const Rect button = w.scene.Find("WorldCanvas/ScanPanels/ScanPanel0/Content/ScanButton")->GetComponent<RectTransform>()->WorldRect();
    // The scan button lies on the world canvas, so its centre goes through the camera's mapping to
    // reach window pixels.
    const Vec2 at = w.view.World(w.scene.Instance<Camera>()).Apply(button.center());
    // The pointer is placed once and stays put, while each zoom shifts the panels beneath it.
    w.router->Move(at.x, at.y, 0);
    std::vector<float> sizes{camera->Size()};
    for (float notch : {1.f, 1.f, 1.f, -1.f, -1.f}) {
        w.Notch(notch);
        sizes.push_back(camera->Size());
    }
    // The first three notches shrink the size by 1.5 each and the last two enlarge it again, so
    // the view ends 1.5 below where it began.
    for (size_t i = 1; i < sizes.size(); ++i) EXPECT_NEAR(sizes[i - 1] - sizes[i], i <= 3 ? 1.5f : -1.5f, 1e-4) << i;
}

TEST(PointerRouterWheel, EveryNotchScrollsAListByTheSameStep) {
    MainSceneWindow w;
    Scene::ActiveScope active(w.scene);
    ShipManager::Instance()->OpenOnNone();
    w.scene.Advance(0.6);
    RectTransform* list = w.scene.Find("Canvas/Screens/UpgradesScreen/Scroll/UpgradeList")->GetComponent<RectTransform>();
    // The list is on the screen canvas, so the fixed canvas mapping is used here and not the
    // camera's.
    const Vec2 at = w.view.canvas().Apply(w.scene.Find("Canvas/Screens/UpgradesScreen/Scroll")->GetComponent<RectTransform>()->WorldRect().center());
    w.router->Move(at.x, at.y, 0);
    // The content's top edge is followed; y points up, so it rises as the list scrolls down.
    std::vector<float> tops{list->WorldRect().max().y};
    for (int i = 0; i < 3; ++i) {
        w.Notch(-1);  // towards the player: further down the list, the content moves up
        tops.push_back(list->WorldRect().max().y);
    }
    // Each notch is compared with the one before, so a single lost or doubled notch shows, which
    // the total of 360 alone would not pin down.
    for (size_t i = 1; i < tops.size(); ++i) EXPECT_NEAR(tops[i] - tops[i - 1], 120, 1e-3) << i;
}

}  // namespace
}  // namespace drift
