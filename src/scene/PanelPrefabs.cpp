/*
 * Builds the repeated objects of the field panels: the marker at an outpost, the asteroid row and
 * the outpost tab. The public functions without a scene only return a recipe, and objects come to
 * exist when it is run with a scene and a parent. Each builder puts its component on the root and
 * stores the child widgets in that component's fields, so the component needs no lookups by name.
 * All three share TierBar, which reads the tier colours at the moment it runs.
 */
#include "scene/PanelPrefabs.h"

#include <string>

#include "core/ColourHelper.h"
#include "panels/AsteroidSlot.h"
#include "panels/OutpostButton.h"
#include "panels/OutpostTab.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/LayoutGroup.h"
#include "platform/widgets/Text.h"
#include "scene/UiFactory.h"

namespace drift {

namespace {
// Near black and opaque: the cargo line's "ASSIGN SHIPS" red stands out from it by 4.5:1.
constexpr Color kMarkerColour{0.012f, 0.016f, 0.03f, 1};
constexpr Color kRowColour{0.12f, 0.15f, 0.22f, 1};
constexpr Color kScanColour{0.20f, 0.45f, 0.80f, 1};
constexpr Color kHurryColour{0.55f, 0.30f, 0.85f, 1};
constexpr Color kMineColour{0.85f, 0.55f, 0.15f, 1};
constexpr Color kBuildColour{0.18f, 0.60f, 0.28f, 1};
constexpr Color kOpenColour{0.16f, 0.36f, 0.62f, 1};
constexpr Color kTargetColour{1.0f, 0.45f, 0.15f, 1};

// The centre is still the middle of the box and only the text inside it moves left: a label
// centred at -90 and 520 wide starts at -350.
Text* LeftLabel(Scene& scene, GameObject* parent, const std::string& name, Vec2 centre, Vec2 size, float fontSize,
                const std::string& text = "") {
    Text* t = UiFactory::Label(scene, parent, name, centre, size, fontSize, text);
    t->alignment = TextAlignment::Left;
    return t;
}

// A button with a caption on its left and a cost label on its right.
Button* CostButton(Scene& scene, GameObject* parent, const std::string& name, Vec2 centre, Color colour,
                   const std::string& caption, Text*& cost) {
    Button* b = UiFactory::MakeButton(scene, parent, name, centre, {260, 90}, colour);
    // In the button's 260 width the caption covers -125 to 5 and the cost 5 to 125, so they meet
    // without overlapping. The cost label goes back through the reference parameter because its
    // text is filled in later.
    UiFactory::Label(scene, &b->gameObject(), "Label", {-60, 0}, {130, 90}, 32, caption);
    cost = UiFactory::Label(scene, &b->gameObject(), "Cost", {65, 0}, {120, 90}, 32);
    return b;
}

GameObject* BuildOutpostMarker(Scene& scene, GameObject* parent, Vec2 offset) {
    // The root stays at the marker's own spot and only the body is moved by the offset, so the
    // root can be placed without knowing the offset.
    GameObject* root = UiFactory::Node(scene, parent, "OutpostMarker", {}, {200, 200});
    OutpostButton* marker = root->AddComponent<OutpostButton>();
    Button* body = UiFactory::MakeButton(scene, root, "Button", offset, {480, 200}, kMarkerColour);
    // A flat plate rather than a glossy key, so nothing lighter lies behind its texts.
    body->targetGraphic = nullptr;
    GameObject* g = &body->gameObject();
    LayoutGroup* layout = g->AddComponent<LayoutGroup>();
    layout->type = LayoutType::Vertical;
    layout->childAlignment = ChildAlignment::UpperCenter;
    layout->padding = {10, 10, 10, 10};
    layout->spacing = 6;
    layout->fitHeight = true;
    marker->root = layout;
    // The three children get no position because the vertical layout stacks them in the order they
    // are made. Heights of 72, 24 and 70, two gaps of 6 and 20 of padding make 198, just inside
    // the button's 200.
    marker->outpostName = UiFactory::Label(scene, g, "Name", {}, {460, 72}, 62);
    marker->tierScales = PanelPrefabs::TierBar(scene, g, "TierBar", {}, {420, 24});
    marker->cargoBay = UiFactory::Label(scene, g, "Cargo", {}, {460, 70}, 60);
    return root;
}

GameObject* BuildAsteroidSlot(Scene& scene, GameObject* parent) {
    const float w = PanelPrefabs::kRowWidth;
    GameObject* root = UiFactory::Node(scene, parent, "AsteroidSlot", {}, {w, PanelPrefabs::kSlotHeight});
    root->AddComponent<Image>()->color = kRowColour;
    AsteroidSlot* slot = root->AddComponent<AsteroidSlot>();

    // The row runs from x -520 to 520 in three columns: the picture ends at -365, the texts cover
    // -350 to 170, and the buttons 240 to 500.
    slot->asteroidImage = UiFactory::Picture(scene, root, "Picture", {-440, 0}, {150, 150}, Color::White());
    slot->asteroidImage->preserveAspect = true;
    slot->asteroidImage->raycastTarget = false;
    Image* target = UiFactory::Picture(scene, root, "Target", {-490, 95}, {40, 40}, kTargetColour, "target");
    target->raycastTarget = false;
    slot->target = &target->gameObject();
    slot->nameText = LeftLabel(scene, root, "Name", {-90, 85}, {520, 50}, 40);
    slot->distanceText = LeftLabel(scene, root, "Distance", {-90, 38}, {520, 40}, 30);
    slot->statusText = LeftLabel(scene, root, "Status", {-90, -6}, {520, 40}, 30);

    // The bar and the numbers hang under one node, so contentIndicator can show or hide both
    // together.
    GameObject* content = UiFactory::Node(scene, root, "Content", {-90, -75}, {520, 70});
    slot->contentIndicator = content;
    slot->tierScales = PanelPrefabs::TierBar(scene, content, "Bar", {0, 20}, {520, 20});
    GameObject* numbers = UiFactory::Node(scene, content, "Numbers", {0, -16}, {520, 36});
    LayoutGroup* row = numbers->AddComponent<LayoutGroup>();
    row->type = LayoutType::Horizontal;
    row->childAlignment = ChildAlignment::MiddleLeft;
    row->spacing = 4;
    slot->numbers = row;
    // Made in tier order, since the layout places them from left to right and tierTexts uses the
    // same index. Five labels of 100 with four gaps of 4 take 516 of the 520 available.
    for (int i = 0; i < kTierCount; ++i)
        slot->tierTexts[size_t(i)].label = UiFactory::Label(scene, numbers, "Tier" + std::to_string(i), {}, {100, 36}, 26);

    // Scan, hurry, build and open all lie at (370, 55), so only one of them may show at a time.
    // The percentage at -50 and MINE at -55 share the place below in the same way.
    slot->scanButton = UiFactory::MakeButton(scene, root, "ScanButton", {370, 55}, {260, 90}, kScanColour, "SCAN", 36);
    slot->skipScanButton = CostButton(scene, root, "SkipScanButton", {370, 55}, kHurryColour, "HURRY", slot->scanCost);
    slot->scanPercent = UiFactory::Label(scene, root, "ScanPercent", {370, -50}, {260, 50}, 30);
    slot->buildButton = CostButton(scene, root, "BuildButton", {370, 55}, kBuildColour, "BUILD", slot->buildCost);
    slot->openButton = UiFactory::MakeButton(scene, root, "OpenButton", {370, 55}, {260, 90}, kOpenColour, "OPEN", 36);
    slot->mineButton = UiFactory::MakeButton(scene, root, "MineButton", {370, -55}, {260, 90}, kMineColour, "MINE", 36);
    slot->scanButton->AddListener([slot] { slot->PressScan(); });
    slot->skipScanButton->AddListener([slot] { slot->HurryScan(); });
    slot->buildButton->AddListener([slot] { slot->BuildOutpost(); });
    slot->openButton->AddListener([slot] { slot->OpenOutpost(); });
    slot->mineButton->AddListener([slot] { slot->MineAsteroid(); });
    // A fresh row offers only SCAN; what shares its place, and the pair below, would otherwise be
    // drawn over each other.
    for (Button* b : {slot->skipScanButton, slot->buildButton, slot->openButton, slot->mineButton}) b->gameObject().SetActive(false);
    slot->scanPercent->gameObject().SetActive(false);
    return root;
}

GameObject* BuildOutpostTab(Scene& scene, GameObject* parent) {
    GameObject* root = UiFactory::Node(scene, parent, "OutpostTab", {}, {PanelPrefabs::kRowWidth, PanelPrefabs::kTabHeight});
    Image* background = root->AddComponent<Image>();
    background->color = kRowColour;
    Button* select = root->AddComponent<Button>();
    // The whole row is the button, so its background is the graphic that reacts to a press.
    select->targetGraphic = background;
    OutpostTab* tab = root->AddComponent<OutpostTab>();
    select->AddListener([tab] { tab->Select(); });

    tab->outpostNameText = LeftLabel(scene, root, "Name", {-200, 60}, {560, 50}, 40);
    tab->earningText = LeftLabel(scene, root, "Earning", {-200, 10}, {560, 40}, 32);
    tab->levelText = UiFactory::Label(scene, root, "Level", {330, 60}, {300, 50}, 36);
    tab->tierScales = PanelPrefabs::TierBar(scene, root, "TierBar", {-200, -50}, {560, 24});
    GameObject* icons = UiFactory::Node(scene, root, "Augments", {330, -35}, {320, 60});
    for (int i = 0; i < 5; ++i) {
        // Centres run -128, -64, 0, 64, 128, which leaves 8 between icons 56 wide. Each one stays
        // hidden, so a tab without augments shows no white squares.
        Image* icon = UiFactory::Picture(scene, icons, "Augment" + std::to_string(i), {-128.0f + 64.0f * float(i), 0},
                                         {56, 56}, Color::White());
        icon->raycastTarget = false;
        icon->gameObject().SetActive(false);
        tab->augments[size_t(i)] = icon;
    }
    return root;
}
}  // namespace

std::array<Image*, kTierCount> PanelPrefabs::TierBar(Scene& scene, GameObject* parent, const std::string& name, Vec2 centre,
                                            Vec2 size) {
    GameObject* bar = UiFactory::Node(scene, parent, name, centre, size);
    // Looked up again for each bar and null when the scene has no ColourHelper, in which case the
    // images are white. The colour is set once and this function does not update it later.
    const ColourHelper* colours = scene.FindObjectOfType<ColourHelper>();
    std::array<Image*, kTierCount> images{};
    // Counts down because later children are drawn over earlier ones. The index must stay signed,
    // as an unsigned one would never fall below 0 and the loop would not end.
    for (int i = kTierCount - 1; i >= 0; --i) {
        const Color colour = colours ? colours->GetTierColour(static_cast<Tier>(i)) : Color::White();
        Image* image = UiFactory::Picture(scene, bar, "Tier" + std::to_string(i), {}, size, colour);
        // All images have the full size and the same place, so fills must be running totals. For
        // shares of 50% and 30%, Tier0 fills 0.5 and Tier1 0.8, of which the last 0.3 stays
        // visible.
        image->fillMethod = FillMethod::Horizontal;
        image->raycastTarget = false;
        images[size_t(i)] = image;
    }
    return images;
}

Prefab PanelPrefabs::OutpostMarker(Vec2 offset) {
    // The offset is captured by value because the recipe runs after this call has returned.
    return [offset](Scene& scene, GameObject* parent) { return BuildOutpostMarker(scene, parent, offset); };
}

// No parameters to hold, so the builder function itself is the recipe. Inside the class this name
// hides the component type AsteroidSlot; the builders are free functions, where it still means the
// type.
Prefab PanelPrefabs::AsteroidSlot() { return &BuildAsteroidSlot; }
Prefab PanelPrefabs::OutpostTab() { return &BuildOutpostTab; }

}  // namespace drift
