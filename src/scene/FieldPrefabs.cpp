/*
 * Builds the object trees the field repeats: asteroids, scan panels, outpost markers and gain
 * labels. BuildAsteroid creates its object at once, while the other functions return a Prefab that
 * builds a new tree under the parent it is later given. The recipes written out here capture their
 * offset or font size by value, so they can be stored and run after the call that made them has
 * returned. In the scan panel the buttons call back into the ScanResults on the root, which in
 * turn holds pointers to the buttons, tier lines and price label.
 */
#include "scene/FieldPrefabs.h"

#include <string>

#include "field/Asteroid.h"
#include "panels/ScanResults.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "scene/PanelPrefabs.h"
#include "scene/UiFactory.h"

namespace drift {

namespace {
// Deep enough that white captions stand out from them by 4.5:1, gloss included.
constexpr Color kScanColour{0.12f, 0.33f, 0.66f, 1};
constexpr Color kMineColour{0.62f, 0.30f, 0.03f, 1};
constexpr Color kBuildColour{0.08f, 0.40f, 0.16f, 1};
constexpr Color kPanelColour{0.05f, 0.06f, 0.11f, 0.92f};

GameObject* BuildScanPanel(Scene& scene, GameObject* parent, Vec2 offset) {
    const float w = FieldPrefabs::kScanPanelWidth;
    const float line = FieldPrefabs::kTierLineHeight;
    GameObject* root = UiFactory::Node(scene, parent, "ScanPanel", {}, {w, w});
    ScanResults* panel = root->AddComponent<ScanResults>();
    GameObject* content = UiFactory::Node(scene, root, "Content", offset, {w, 400});

    const float font = FieldPrefabs::kWorldFontSize;
    const Vec2 button{340, 110};
    // SCAN and MINE share one spot, so only one of them may be active at a time; MINE starts
    // hidden.
    panel->scanButton = UiFactory::MakeButton(scene, content, "ScanButton", {0, 150}, button, kScanColour, "SCAN", font);
    panel->scanButton->AddListener([panel] { panel->ScanAsteroid(); });
    panel->mineButton = UiFactory::MakeButton(scene, content, "MineButton", {0, 150}, button, kMineColour, "MINE", font);
    panel->mineButton->AddListener([panel] { panel->MineAsteroid(); });
    panel->mineButton->gameObject().SetActive(false);

    // Composition below the buttons: one line per tier, then the build button with its price.
    const float height = kTierCount * line + 150;
    // The panel hangs from y = 90, just under the buttons, whose lower edge is 150 - 55 = 95. With
    // five tiers the height is 5 * 70 + 150 = 500, which puts the centre at 90 - 250 = -160.
    GameObject* composition = UiFactory::Node(scene, content, "Composition", {0, 90 - height / 2}, {w, height});
    composition->AddComponent<Image>()->color = kPanelColour;
    for (int i = 0; i < kTierCount; ++i) {
        // Line centres step down from 20 below the panel's top: tier 0 is at 250 - 20 - 35 = 195,
        // tier 4 at -85. The last line ends at -120, just above the build button's top edge at
        // -180 + 55 = -125.
        const float y = height / 2 - 20 - line * (float(i) + 0.5f);
        GameObject* tierLine = UiFactory::Node(scene, composition, "Tier" + std::to_string(i), {0, y}, {w - 20, line});
        // The loop index serves as both array slot and Tier value, so the enum has to run from 0
        // without gaps.
        panel->tierProbabilities[size_t(i)].tier = static_cast<Tier>(i);
        panel->tierProbabilities[size_t(i)].panel = tierLine;
        panel->tierProbabilities[size_t(i)].label =
            UiFactory::Label(scene, tierLine, "Label", {}, {w - 20, line}, FieldPrefabs::kWorldSmallFontSize);
    }
    panel->buildButton =
        UiFactory::MakeButton(scene, composition, "BuildButton", {0, -height / 2 + 70}, {440, button.y}, kBuildColour);
    UiFactory::Label(scene, &panel->buildButton->gameObject(), "Label", {-95, 0}, {220, button.y}, font, "BUILD");
    panel->buildCostText =
        UiFactory::Label(scene, &panel->buildButton->gameObject(), "Cost", {110, 0}, {200, button.y}, font);
    panel->buildButton->AddListener([panel] { panel->Build(); });
    panel->compositionPanel = composition;
    composition->SetActive(false);
    return root;
}

}  // namespace

GameObject* FieldPrefabs::BuildAsteroid(Scene& scene, GameObject* parent) {
    GameObject* root = scene.CreateObject("Asteroid", parent);
    root->AddComponent<Asteroid>();
    return root;
}

Prefab FieldPrefabs::ScanPanel(Vec2 offset) {
    return [offset](Scene& scene, GameObject* parent) { return BuildScanPanel(scene, parent, offset); };
}

Prefab FieldPrefabs::OutpostMarker(Vec2 offset) { return PanelPrefabs::OutpostMarker(offset); }

Prefab FieldPrefabs::GainLabel(float fontSize) {
    return [fontSize](Scene& scene, GameObject* parent) -> GameObject* {
        Text* label = UiFactory::Label(scene, parent, "GainLabel", {}, {400, fontSize * 1.5f}, fontSize);
        label->color = {1.0f, 0.86f, 0.35f, 1};
        return &label->gameObject();
    };
}

}  // namespace drift
