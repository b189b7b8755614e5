/*
 * Builds the calendar's tile and the grid that holds such tiles. Build wires each part into the
 * DailyRewardTile and binds the button to Select, but leaves icon sprite, title and state unset.
 * Initialise must therefore be called on each tile before it is of use.
 */
#include "rewards/DailyRewardTilePrefab.h"

#include "platform/engine/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/LayoutGroup.h"
#include "platform/widgets/PrefabParts.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "rewards/DailyRewardTile.h"

namespace drift {

namespace {
constexpr Color kTileColour{0.12f, 0.15f, 0.22f, 0.95f};
constexpr Color kOutline{1.0f, 0.82f, 0.25f, 1};
constexpr Color kGlow{1.0f, 0.85f, 0.35f, 0.55f};
constexpr Color kGrey{0.03f, 0.04f, 0.07f, 0.6f};
constexpr Color kCheck{0.35f, 0.90f, 0.45f, 1};
}  // namespace

GameObject* DailyRewardTilePrefab::Build(Scene& scene, GameObject* parent) {
    const float w = kTileWidth, h = kTileHeight;
    GameObject* root = RectTransform::CreateChild(scene, parent, "DayTile", {}, {w, h});
    Image* background = root->AddComponent<Image>();
    background->color = kTileColour;
    Button* button = root->AddComponent<Button>();
    button->targetGraphic = background;
    DailyRewardTile* tile = root->AddComponent<DailyRewardTile>();

    // The frame is a full-size coloured picture with a smaller one in the tile's colour inside it:
    // 240 - 12 = 228 wide leaves a 6 pixel border on each side. Inner is a child of Outline, so
    // hiding the outline hides both.
    Image* outline = PrefabParts::Picture(scene, root, "Outline", {}, {w, h}, kOutline, "");
    outline->preserveAspect = false;
    PrefabParts::Picture(scene, &outline->gameObject(), "Inner", {}, {w - 12, h - 12}, kTileColour, "")
        ->preserveAspect = false;
    tile->outline = &outline->gameObject();
    tile->glow = &PrefabParts::Picture(scene, root, "Glow", {0, 30}, {200, 200}, kGlow, "glow")->gameObject();
    tile->icon = PrefabParts::Picture(scene, root, "Icon", {0, 30}, {140, 140}, Color::White(), "");
    Text* title =
        RectTransform::CreateChild(scene, root, "Title", {0, -100}, {w - 16, 80})->AddComponent<Text>();
    title->fontSize = 30;
    // The title takes no raycasts, so a press on the text is left to the button's own background.
    title->raycastTarget = false;
    tile->titleText = title;
    Image* grey = PrefabParts::Picture(scene, root, "Grey", {}, {w, h}, kGrey, "");
    grey->preserveAspect = false;
    tile->grey = &grey->gameObject();
    tile->checkmark =
        &PrefabParts::Picture(scene, root, "Check", {70, 100}, {80, 80}, kCheck, "check")->gameObject();
    // The listener holds a plain pointer to the tile; button and tile sit on the same object.
    button->AddListener([tile] { tile->Select(); });
    return root;
}

GameObject* DailyRewardTilePrefab::BuildGrid(Scene& scene, GameObject* parent, Vec2 centre, float height) {
    // Four tiles and the three gaps between them: 4 * 240 + 3 * 20 = 1020, which fits the 1080
    // wide screen.
    const float width = kColumns * kTileWidth + (kColumns - 1) * kSpacing;
    GameObject* grid = RectTransform::CreateChild(scene, parent, "Grid", centre, {width, height});
    auto* layout = grid->AddComponent<LayoutGroup>();
    layout->type = LayoutType::Grid;
    layout->childAlignment = ChildAlignment::UpperCenter;
    layout->cellSize = {kTileWidth, kTileHeight};
    layout->gridSpacing = {kSpacing, kSpacing};
    layout->constraint = GridConstraint::FixedColumnCount;
    layout->constraintCount = kColumns;
    return grid;
}

}  // namespace drift
