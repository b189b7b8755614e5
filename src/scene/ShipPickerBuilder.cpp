/*
 * Builds the ship picker screen and supplies the recipe for its tiles. Build lays out the grid,
 * the statistics and the two buttons from the top down, stores the widgets in the ShipSelection
 * and links it with the outpost menu in both directions. The grid is empty when Build returns:
 * BuildTile is handed over as slotTemplate, to be called for the tiles later. Taps go from a tile
 * to its ShipSlot, and from the buttons to the ShipSelection. parts.screens must be set
 * beforehand.
 */
#include "scene/ShipPickerBuilder.h"

#include <string>

#include "panels/OutpostMenu.h"
#include "panels/ShipSelection.h"
#include "panels/ShipSlot.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/LayoutGroup.h"
#include "platform/widgets/Text.h"
#include "scene/MainSceneParts.h"
#include "scene/UiFactory.h"

namespace drift {

namespace {
constexpr Color kTileColour{0.14f, 0.18f, 0.27f, 1};
constexpr Color kCoverColour{0.05f, 0.06f, 0.09f, 0.92f};
constexpr Color kBuyColour{0.20f, 0.42f, 0.75f, 1};
constexpr Color kEquipColour{0.18f, 0.60f, 0.28f, 1};
constexpr Color kGold{1.0f, 0.85f, 0.30f, 1};
// Comes to 960 - 180 = 780 above the canvas centre, leaving the top 180 to the title and close
// button.
constexpr float kGridTop = 1920.0f / 2 - 180;
constexpr float kHighlightEdge = 8;     // frame thickness of the selected tile
constexpr float kHighlightTint = 0.22f; // strength of its tint
}  // namespace

// Children are added from back to front: highlight, picture, texts and the lock cover last, so
// that it lies over the rest. A new tile starts locked, with the cover active and the highlight
// and picture hidden. The returned root carries both the Button and the ShipSlot.
GameObject* ShipPickerBuilder::BuildTile(Scene& scene, GameObject* parent) {
    Button* button = UiFactory::MakeButton(scene, parent, "ShipTile", {}, {kTileWidth, kTileHeight}, kTileColour);
    GameObject* root = &button->gameObject();
    ShipSlot* tile = root->AddComponent<ShipSlot>();
    tile->selection = button;
    // The selection's highlight, under the picture and texts: a frame in the type's hull colour (the
    // tile's own panel shape, drawn full size with the tile's colour inset over it) and a tint inside.
    GameObject* highlight = UiFactory::Node(scene, root, "Highlight", {}, {kTileWidth, kTileHeight});
    // Taking the edge off both sides gives 224 by 284 inside the 240 by 300 tile, so 8 of the
    // frame shows all round.
    const Vec2 inner{kTileWidth - 2 * kHighlightEdge, kTileHeight - 2 * kHighlightEdge};
    Image* frame = UiFactory::Picture(scene, highlight, "Frame", {}, {kTileWidth, kTileHeight}, Color::White());
    Image* inside = UiFactory::Picture(scene, highlight, "Inside", {}, inner, kTileColour);
    Image* tint = UiFactory::Picture(scene, highlight, "Tint", {}, inner, {1, 1, 1, kHighlightTint});
    inside->raycastTarget = false;
    // The parts to be recoloured by ship type. The inside panel is left out because it must keep
    // the tile's colour to cover the middle of the frame.
    tile->highlightParts = {frame, tint};
    for (Image* part : tile->highlightParts) part->raycastTarget = false;
    tile->highlight = highlight;
    highlight->SetActive(false);
    tile->shipImage = UiFactory::Picture(scene, root, "Picture", {0, 35}, {180, 180}, Color::White());
    tile->shipImage->preserveAspect = true;
    tile->shipImage->raycastTarget = false;
    tile->shipImage->gameObject().SetActive(false);  // until the type is unlocked
    tile->nameText = UiFactory::Label(scene, root, "Name", {0, -85}, {kTileWidth - 10, 44}, 30);
    tile->countText = UiFactory::Label(scene, root, "Count", {70, 115}, {90, 44}, 30);
    Image* cover = UiFactory::Picture(scene, root, "Lock", {}, {kTileWidth, kTileHeight}, kCoverColour);
    // The cover lets taps through to the tile's button, so Select is also called for a locked tile
    // and has to cope with that.
    cover->raycastTarget = false;
    UiFactory::Label(scene, &cover->gameObject(), "Label", {}, {kTileWidth, 60}, 34, "LOCKED");
    tile->lockPanel = &cover->gameObject();
    button->AddListener([tile] { tile->Select(); });
    return root;
}

ShipSelection* ShipPickerBuilder::Build(Scene& scene, MainSceneParts& parts, OutpostMenu* menu) {
    ShipSelection* picker = UiFactory::Fill(scene, parts.screens, "ShipSelection")->AddComponent<ShipSelection>();
    GameObject* root = &picker->gameObject();
    UiFactory::ScreenFrame(scene, picker, "SHIP PICKER");

    const int rows = 2;
    // Two rows of 300 + 20 make 640, so the grid reaches from 780 down to 140. Four columns need 4
    // * 240 + 3 * 20 = 1020 of the 1040 width. That is room for eight tiles; further rows would
    // run into the texts below.
    const float gridHeight = float(rows) * (kTileHeight + 20);
    GameObject* grid = UiFactory::Node(scene, root, "Grid", {0, kGridTop - gridHeight / 2}, {1040, gridHeight});
    auto* layout = grid->AddComponent<LayoutGroup>();
    layout->type = LayoutType::Grid;
    layout->cellSize = {kTileWidth, kTileHeight};
    layout->gridSpacing = {20, 20};
    layout->constraint = GridConstraint::FixedColumnCount;
    layout->constraintCount = kColumns;
    layout->childAlignment = ChildAlignment::UpperCenter;
    picker->slotParent = grid;
    // Captures nothing, so it can be called long after Build has returned.
    picker->slotTemplate = [](Scene& s, GameObject* parent) { return BuildTile(s, parent); };

    // The grid's foot, at 140. What follows hangs from it: the name at 70, the statistics around
    // -170, BUY at -460 and EQUIP at -630, so a change to the rows moves them all.
    const float below = kGridTop - gridHeight;
    picker->selectionName = UiFactory::Label(scene, root, "SelectionName", {0, below - 70}, {1000, 80}, 52, ShipSelection::kPrompt);
    GameObject* stats = UiFactory::Node(scene, root, "Stats", {0, below - 310}, {900, 360});
    const char* names[] = {"Speed", "Mine", "Efficiency", "Capacity"};
    const char* captions[] = {"SPEED", "MINING", "EFFICIENCY", "HOLD"};
    // The addresses of the picker's own fields, so that the loop can fill them. The three arrays
    // run in parallel and must keep the same order.
    Text** values[] = {&picker->speedText, &picker->mineText, &picker->efficiencyText, &picker->capacityText};
    for (int i = 0; i < 4; ++i) {
        // The row centres fall at 135, 45, -45 and -135, which is symmetric in the 360 high block.
        GameObject* row = UiFactory::Node(scene, stats, names[i], {0, 135.0f - 90.0f * float(i)}, {900, 80});
        UiFactory::Label(scene, row, "Caption", {-220, 0}, {440, 80}, 40, captions[i]);
        *values[i] = UiFactory::Label(scene, row, "Value", {220, 0}, {440, 80}, 40);
    }
    picker->statBlock = stats;

    Button* buy = UiFactory::MakeButton(scene, root, "BuyButton", {0, below - 600}, {640, 130}, kBuyColour);
    UiFactory::Label(scene, &buy->gameObject(), "Label", {-170, 0}, {280, 130}, 48, "BUY");
    Image* coin = UiFactory::Picture(scene, &buy->gameObject(), "Coin", {40, 0}, {60, 60}, kGold, "coin");
    coin->raycastTarget = false;
    picker->purchaseCostText = UiFactory::Label(scene, &buy->gameObject(), "Cost", {190, 0}, {240, 130}, 48);
    picker->buyButton = buy;
    buy->AddListener([picker] { picker->BuyShip(); });

    Button* equip = UiFactory::MakeButton(scene, root, "EquipButton", {0, below - 770}, {640, 130}, kEquipColour, "EQUIP", 52);
    picker->equipButton = equip;
    equip->AddListener([picker] { picker->ChooseShip(); });

    picker->outpostMenu = menu;
    if (menu) menu->shipMenu = picker;
    // Until these are activated, the screen shows its grid and the prompt in place of a ship's
    // name.
    stats->SetActive(false);
    buy->gameObject().SetActive(false);
    equip->gameObject().SetActive(false);
    root->SetActive(false);
    return picker;
}

}  // namespace drift
