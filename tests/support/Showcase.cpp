/*
 * Builds a fixed sample scene in code: asteroids, a route, effects and debris in front of a
 * camera, and a canvas with widgets in several states. Showcase::Build runs BuildField and then
 * BuildCanvas, and both record in the Showcase the objects a test may want to reach. Canvas pieces
 * come from CanvasNode, on which Label and MakeButton add their widgets. Asteroids, effects and
 * debris take their definitions from JSON files under DRIFT_DATA_DIR, so those must be present.
 */
#include "support/Showcase.h"

#include "field/Asteroid.h"
#include "field/AsteroidTemplate.h"
#include "field/Debris.h"
#include "field/DebrisManager.h"
#include "field/DebrisTemplate.h"
#include "field/EffectDefinition.h"
#include "field/EffectManager.h"
#include "field/PathLine.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Scene.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/Toggle.h"

namespace drift {

// With the pivot at (0, 0), direct children are placed from the canvas's corner: the top bar,
// centred at y 1840 and 160 high, spans 1760 to 1920, the upper edge.
GameObject* CanvasRoot(Scene& scene) {
    GameObject* root = scene.CreateObject("Canvas");
    auto* rt = root->AddComponent<RectTransform>();
    rt->size = {1080, 1920};
    rt->pivot = {0, 0};
    return root;
}

// The centre is relative to the parent: the coin at x -440 in a bar at x 540 lands at canvas x
// 100.
GameObject* CanvasNode(Scene& scene, GameObject* parent, const char* name, Vec2 centre, Vec2 size) {
    GameObject* g = scene.CreateObject(name, parent);
    g->AddComponent<RectTransform>()->size = size;
    g->localPosition = Vec3(centre);
    return g;
}

namespace {

Text* Label(Scene& scene, GameObject* parent, const char* text, Vec2 centre, Vec2 size, float fontSize,
            TextAlignment align = TextAlignment::Center) {
    Text* t = CanvasNode(scene, parent, "Label", centre, size)->AddComponent<Text>();
    t->SetText(text);
    t->fontSize = fontSize;
    t->alignment = align;
    return t;
}

// The object is named after its text, so the text is also its name in a path. The image is added
// first because the button needs it as its target graphic.
Button* MakeButton(Scene& scene, GameObject* parent, const char* text, Vec2 centre, Color colour) {
    GameObject* g = CanvasNode(scene, parent, text, centre, {300, 130});
    Image* img = g->AddComponent<Image>();
    img->color = colour;
    Button* b = g->AddComponent<Button>();
    b->targetGraphic = img;
    Label(scene, g, text, {0, 4}, {280, 100}, 40);
    return b;
}

void BuildField(Scene& scene, Showcase& s) {
    s.camera = scene.CreateObject("Main Camera");
    s.camera->localPosition = {0, 0, -10};
    s.camera->AddComponent<Camera>()->orthographicSize = 6;

    auto templates = AsteroidTemplate::LoadFile(std::string(DRIFT_DATA_DIR) + "/asteroids.json");
    const Vec3 spots[] = {{-2.2f, 2.6f, 0}, {2.4f, 1.4f, 0}, {-1.6f, -2.2f, 0}, {2.0f, -3.4f, 0}};
    for (int i = 0; i < 4; ++i) {
        GameObject* g = scene.CreateObject("Asteroid");
        g->localPosition = spots[i];
        Asteroid* a = g->AddComponent<Asteroid>();
        // The remainder reuses templates when there are fewer than four: with three, the last
        // asteroid gets template 0. The table must hold at least one.
        a->ApplyTemplate(templates[size_t(i) % templates.size()], i);
        a->SetupResourceYields({1, 0.5, 0.2, 0, 0}, i);
        if (i == 0) a->SetState(AsteroidState::Scanned);
    }
    GameObject* route = scene.CreateObject("Route");
    PathLine* line = route->AddComponent<PathLine>();
    // Thirteen points run from the second asteroid (2.4, 1.4) to the first (-2.2, 2.6). The last
    // term bends the line downwards and vanishes at both ends: at t = 0.5 the point is (0.1,
    // 1.375), where a straight line would have y 2.0.
    for (int i = 0; i <= 12; ++i) {
        float t = float(i) / 12;
        line->points.push_back({2.4f - 4.6f * t, 1.4f + 1.2f * t - 2.5f * t * (1 - t), 1});
    }
    // Set by hand, not summed from the points; the straight distance between the ends is about
    // 4.75.
    line->totalLength = 5;
    line->opacity = 1;

    GameObject* fx = scene.CreateObject("Effects");
    EffectManager* effects = fx->AddComponent<EffectManager>();
    effects->allEffects = EffectDefinition::LoadFile(std::string(DRIFT_DATA_DIR) + "/effects.json");  // read at its Awake

    GameObject* dm = scene.CreateObject("Debris");
    DebrisManager* debris = dm->AddComponent<DebrisManager>();
    debris->debrisTemplates = DebrisTemplate::LoadFile(std::string(DRIFT_DATA_DIR) + "/debris.json");
}

void BuildCanvas(Scene& scene, Showcase& s) {
    s.canvas = CanvasRoot(scene);
    GameObject* bar = CanvasNode(scene, s.canvas, "TopBar", {540, 1840}, {1080, 160});
    bar->AddComponent<Image>()->color = {0.07f, 0.09f, 0.16f, 0.92f};
    GameObject* coin = CanvasNode(scene, bar, "Coin", {-440, 0}, {90, 90});
    coin->AddComponent<Image>()->sprite = "coin";
    Label(scene, bar, "12.5k", {-250, 0}, {260, 90}, 56, TextAlignment::Left);
    GameObject* gem = CanvasNode(scene, bar, "Gem", {180, 0}, {80, 80});
    gem->AddComponent<Image>()->sprite = "gem";
    Label(scene, bar, "<color=#7FF5E0>42</color> <size=30>gems</size>", {360, 0}, {260, 90}, 52, TextAlignment::Left);

    // Plain red in a clear spot: it covers y 1500 to 1600, between the panel's top at 700 and the
    // bar's bottom at 1760.
    GameObject* marker = CanvasNode(scene, s.canvas, "Marker", {150, 1550}, {100, 100});
    s.marker = marker->AddComponent<Image>();
    s.marker->color = {1, 0, 0, 1};

    s.panel = CanvasNode(scene, s.canvas, "Panel", {540, 420}, {1000, 560});
    s.panel->AddComponent<Image>()->color = {0.10f, 0.13f, 0.21f, 0.96f};
    Label(scene, s.panel, "OUTPOST #1", {0, 220}, {900, 80}, 56);
    Label(scene, s.panel, "Mining ships fly out, fill their holds and bring the ore home to the station.", {0, 130},
          {900, 110}, 32);
    // Buttons 300 wide and 330 apart leave gaps of 30, and the row's ends at -480 and 480 stay
    // inside the panel's half width of 500.
    s.normal = MakeButton(scene, s.panel, "BUY", {-330, -10}, {0.20f, 0.42f, 0.75f, 1});
    s.pressed = MakeButton(scene, s.panel, "UPGRADE", {0, -10}, {0.18f, 0.55f, 0.25f, 1});
    // Set directly, so the pressed look needs no pointer.
    s.pressed->pressed = true;
    s.disabled = MakeButton(scene, s.panel, "UNLOCK", {330, -10}, {0.80f, 0.58f, 0.15f, 1});
    s.disabled->interactable = false;
    GameObject* sl = CanvasNode(scene, s.panel, "Slider", {-150, -170}, {600, 50});
    sl->AddComponent<Image>()->color = {0.16f, 0.2f, 0.3f, 0.95f};  // the track, which takes the pointer
    Slider* slider = sl->AddComponent<Slider>();
    slider->SetValue(0.65f);
    GameObject* tg = CanvasNode(scene, s.panel, "Toggle", {330, -170}, {200, 70});
    tg->AddComponent<Toggle>()->SetIsOn(true);
}

}  // namespace

Showcase Showcase::Build(Scene& scene) {
    Showcase s;
    // Some fields are set after AddComponent but read at Awake, such as allEffects, so the objects
    // are made inside scene.Build. The lambda fills s by reference, before s is returned.
    scene.Build([&] {
        BuildField(scene, s);
        BuildCanvas(scene, s);
    });
    return s;
}

}  // namespace drift
