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
constexpr Color kScanColour{0.20f, 0.45f, 0.80f, 1};
constexpr Color kMineColour{0.85f, 0.55f, 0.15f, 1};
constexpr Color kBuildColour{0.18f, 0.60f, 0.28f, 1};
constexpr Color kPanelColour{0.08f, 0.10f, 0.16f, 0.85f};

GameObject* BuildScanPanel(Scene& scene, GameObject* parent, Vec2 offset) {
    const float w = FieldPrefabs::kScanPanelWidth;
    const float line = FieldPrefabs::kTierLineHeight;
    GameObject* root = UiFactory::Node(scene, parent, "ScanPanel", {}, {w, w});
    ScanResults* panel = root->AddComponent<ScanResults>();
    GameObject* content = UiFactory::Node(scene, root, "Content", offset, {w, 400});

    panel->scanButton = UiFactory::MakeButton(scene, content, "ScanButton", {0, 150}, {300, 90}, kScanColour, "SCAN");
    panel->scanButton->AddListener([panel] { panel->ScanAsteroid(); });
    panel->mineButton = UiFactory::MakeButton(scene, content, "MineButton", {0, 150}, {300, 90}, kMineColour, "MINE");
    panel->mineButton->AddListener([panel] { panel->MineAsteroid(); });
    panel->mineButton->gameObject().SetActive(false);

    // Composition below the buttons: one line per tier, then the build button with its price.
    const float height = kTierCount * line + 120;
    GameObject* composition = UiFactory::Node(scene, content, "Composition", {0, 100 - height / 2}, {w, height});
    composition->AddComponent<Image>()->color = kPanelColour;
    for (int i = 0; i < kTierCount; ++i) {
        const float y = height / 2 - 20 - line * (float(i) + 0.5f);
        GameObject* tierLine = UiFactory::Node(scene, composition, "Tier" + std::to_string(i), {0, y}, {w - 20, line});
        panel->tierProbabilities[size_t(i)].tier = static_cast<Tier>(i);
        panel->tierProbabilities[size_t(i)].panel = tierLine;
        panel->tierProbabilities[size_t(i)].label = UiFactory::Label(scene, tierLine, "Label", {}, {w - 20, line}, 34);
    }
    panel->buildButton =
        UiFactory::MakeButton(scene, composition, "BuildButton", {0, -height / 2 + 55}, {300, 90}, kBuildColour);
    UiFactory::Label(scene, &panel->buildButton->gameObject(), "Label", {-60, 0}, {140, 90}, 34, "BUILD");
    panel->buildCostText =
        UiFactory::Label(scene, &panel->buildButton->gameObject(), "Cost", {70, 0}, {150, 90}, 34);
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
