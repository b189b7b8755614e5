/*
 * Builds the outpost panel and the two list screens, all closed at first, and joins them to the
 * HUD, the game manager and the ship manager. Build makes the outpost panel first because
 * WireHooks and the ship picker need its pointer. Widgets become children of their screen, the
 * screen's component keeps pointers to those it works with, and taps come back through listeners
 * that capture that component as a raw pointer, so it has to outlive its buttons. List rows are
 * not made here: the list components receive a parent object and a row template.
 */
#include "scene/PanelsBuilder.h"

#include <string>

#include "field/GameManager.h"
#include "fleet/ShipManager.h"
#include "panels/AsteroidMenu.h"
#include "panels/OutpostButton.h"
#include "panels/OutpostMenu.h"
#include "panels/OutpostUI.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/LayoutGroup.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Text.h"
#include "rewards/AugmentDisplay.h"
#include "scene/HudBuilder.h"
#include "scene/MainSceneParts.h"
#include "scene/PanelPrefabs.h"
#include "scene/ShipPickerBuilder.h"
#include "scene/UiFactory.h"
#include "ui/BasicCameraController.h"

namespace drift {

namespace {
constexpr Color kSlotColour{0.16f, 0.20f, 0.30f, 1};
constexpr Color kUpgradeColour{0.18f, 0.60f, 0.28f, 1};
constexpr Color kCycleColour{0.25f, 0.30f, 0.42f, 1};
constexpr Color kButtonColour{0.16f, 0.36f, 0.62f, 1};
constexpr Color kGold{1.0f, 0.85f, 0.30f, 1};
constexpr Color kPickColour{0.18f, 0.60f, 0.28f, 1};
// Positions are offsets from the parent's centre with y upwards, so this is the y of the top edge
// and its negative is the bottom.
constexpr float kHalfHeight = HudBuilder::kHeight / 2;

// Needs a button with a child named "Label" that holds a Text, because neither lookup is checked.
Text* LabelOf(Button* button) { return button->gameObject().Find("Label")->GetComponent<Text>(); }

// A vertical list for a scroll view's content, rows stacked from the top and the list fitted to them.
GameObject* ScrollList(Scene& scene, GameObject* parent, Vec2 centre, Vec2 size) {
    // The scroll node keeps the fixed size and acts as the window. The inner list is what gets
    // returned, so the caller can hand it straight on as the parent for rows; its height of 20 is
    // just a start until fitHeight takes over.
    GameObject* scroll = UiFactory::Node(scene, parent, "Scroll", centre, size);
    ScrollView* view = scroll->AddComponent<ScrollView>();
    GameObject* list = UiFactory::Node(scene, scroll, "List", {}, {size.x, 20});
    auto* layout = list->AddComponent<LayoutGroup>();
    layout->type = LayoutType::Vertical;
    layout->childAlignment = ChildAlignment::UpperCenter;
    layout->spacing = 20;
    layout->padding = {0, 0, 20, 20};
    layout->fitHeight = true;
    view->content = list;
    return list;
}
}  // namespace

void PanelsBuilder::Build(Scene& scene, MainSceneParts& parts) {
    OutpostMenu* menu = BuildOutpostMenu(scene, parts);
    BuildAsteroidScreen(scene, parts);
    BuildOutpostList(scene, parts);
    WireHooks(parts, menu);
    ShipPickerBuilder::Build(scene, parts, menu);
}

OutpostMenu* PanelsBuilder::BuildOutpostMenu(Scene& scene, MainSceneParts& parts) {
    OutpostMenu* menu = UiFactory::Fill(scene, parts.screens, "OutpostMenu")->AddComponent<OutpostMenu>();
    GameObject* root = &menu->gameObject();
    // The frame's title label doubles as the outpost's name, so "OUTPOST" is only the text it
    // starts with.
    menu->outpostNameText = UiFactory::ScreenFrame(scene, menu, "OUTPOST");
    menu->earningText = UiFactory::Label(scene, root, "Earning", {0, 775}, {900, 60}, 40);

    GameObject* cargo = UiFactory::Node(scene, root, "Cargo", {0, 690}, {900, 70});
    UiFactory::Label(scene, cargo, "Label", {-370, 0}, {160, 70}, 32, "CARGO");
    menu->cargoCapacities = PanelPrefabs::TierBar(scene, cargo, "Bar", {90, 0}, {700, 40});

    BuildOutpostSlots(scene, menu);

    // Made without a caption because the face holds three parts side by side: the label spans x
    // -310 to -30, the coin 30 to 90 and the cost 90 to 310, inside a button reaching from -320 to
    // 320.
    Button* upgrade = UiFactory::MakeButton(scene, root, "UpgradeButton", {0, 100}, {640, 120}, kUpgradeColour);
    UiFactory::Label(scene, &upgrade->gameObject(), "Label", {-170, 0}, {280, 120}, 44, "UPGRADE");
    Image* coin = UiFactory::Picture(scene, &upgrade->gameObject(), "Coin", {60, 0}, {60, 60}, kGold, "coin");
    coin->raycastTarget = false;
    menu->coinImage = &coin->gameObject();
    menu->upgradeCost = UiFactory::Label(scene, &upgrade->gameObject(), "Cost", {200, 0}, {220, 120}, 44);
    menu->upgradeButton = upgrade;
    upgrade->AddListener([menu] { menu->Upgrade(); });

    GameObject* composition = UiFactory::Node(scene, root, "Composition", {0, -135}, {900, 250});
    // The array index equals the tier. Rows step down by 50, so tier 0 sits at y 100 and tier 4 at
    // -100, which fills the 250 high block; a sixth tier would fall below it at -150.
    for (int i = 0; i < kTierCount; ++i) {
        TierProbability& line = menu->tierProbabilities[size_t(i)];
        line.tier = static_cast<Tier>(i);
        line.panel = UiFactory::Node(scene, composition, "Tier" + std::to_string(i), {0, 100.0f - 50.0f * float(i)}, {900, 50});
        line.label = UiFactory::Label(scene, line.panel, "Label", {}, {900, 50}, 34);
    }

    BuildOutpostAugments(scene, menu);
    menu->augmentTextLeft = UiFactory::Label(scene, root, "AugmentTextLeft", {-250, -570}, {480, 200}, 30);
    menu->augmentTextRight = UiFactory::Label(scene, root, "AugmentTextRight", {250, -570}, {480, 200}, 30);

    Button* ships = UiFactory::MakeButton(scene, root, "ShipsButton", {-270, -860}, {480, 140}, kButtonColour, "SHIPS", 52);
    ships->AddListener([menu] { menu->OpenShipMenu(); });
    Button* view = UiFactory::MakeButton(scene, root, "ViewButton", {270, -860}, {480, 140}, kCycleColour, "VIEW", 52);
    // The panel steps aside so the player sees the camera arrive.
    view->AddListener([menu] {
        menu->PanToOutpost();
        menu->Close();
    });
    root->SetActive(false);
    return menu;
}

// Twelve slots in four columns, slot 0 at the top left.
void PanelsBuilder::BuildOutpostSlots(Scene& scene, OutpostMenu* menu) {
    GameObject* slots = UiFactory::Node(scene, &menu->gameObject(), "Slots", {0, 400}, {1000, 460});
    for (int i = 0; i < OutpostMenu::kSlots; ++i) {
        // The remainder picks the column and the integer quotient the row. Slot 5 is column 1, row
        // 1, so its centre is (-125, 0); slot 11 lands at (375, -155).
        const Vec2 centre{-375.0f + 250.0f * float(i % 4), 155.0f - 155.0f * float(i / 4)};
        Button* button = UiFactory::MakeButton(scene, slots, "Slot" + std::to_string(i), centre, {230, 140}, kSlotColour);
        Image* ship = UiFactory::Picture(scene, &button->gameObject(), "Ship", {}, {120, 120}, Color::White());
        ship->preserveAspect = true;
        ship->raycastTarget = false;
        ship->gameObject().SetActive(false);
        UiFactory::Label(scene, &button->gameObject(), "Number", {-85, 45}, {50, 40}, 26, std::to_string(i + 1));
        // The corner button opens the ship picker for the slot; the slot itself opens the catalogue.
        Button* pick = UiFactory::MakeButton(scene, &button->gameObject(), "Pick", {80, -45}, {70, 50}, kPickColour, "+", 40);
        // The array index and the i in both listeners must name the same slot. The listeners
        // capture i by value, so each button keeps its own index after the loop moves on.
        menu->slotSelections[size_t(i)] = SlotSelection{button, ship, pick};
        button->AddListener([menu, i] { menu->SelectSlot(i); });
        pick->AddListener([menu, i] { menu->PickSlot(i); });
    }
}

void PanelsBuilder::BuildOutpostAugments(Scene& scene, OutpostMenu* menu) {
    GameObject* augments = UiFactory::Node(scene, &menu->gameObject(), "Augments", {0, -360}, {1000, 150});
    // The count is a literal, so augmentMenuSlots needs at least five entries. Centres run from x
    // -400 to 400 in steps of 200, which leaves 30 between holders 170 wide.
    for (int i = 0; i < 5; ++i) {
        Button* holder = UiFactory::MakeButton(scene, augments, "Augment" + std::to_string(i),
                                               {-400.0f + 200.0f * float(i), 0}, {170, 150}, kSlotColour);
        GameObject* display = UiFactory::Node(scene, &holder->gameObject(), "Display", {}, {130, 130});
        AugmentDisplay* picture = display->AddComponent<AugmentDisplay>();
        picture->outline = UiFactory::Picture(scene, display, "Outline", {}, {130, 130}, Color::White(), "augmentOutline");
        picture->symbol = UiFactory::Picture(scene, display, "Symbol", {}, {110, 110}, Color::White());
        picture->outline->raycastTarget = false;
        picture->symbol->raycastTarget = false;
        // Hides the picture but not the holder, so an empty augment slot can still be tapped.
        display->SetActive(false);
        menu->augmentMenuSlots[size_t(i)] = AugmentMenuSlot{&holder->gameObject(), picture};
        holder->AddListener([menu, i] { menu->SelectAugment(i); });
    }
}

void PanelsBuilder::BuildAsteroidScreen(Scene& scene, MainSceneParts& parts) {
    UIScreen* screen = UiFactory::Fill(scene, parts.screens, "AsteroidScreen")->AddComponent<UIScreen>();
    UiFactory::ScreenFrame(scene, screen, "ASTEROIDS");
    // The list fills the screen below the title: 820 down to the bottom edge.
    const float top = kHalfHeight - 140, height = top + kHalfHeight;
    // With the top at 820 and kHalfHeight at 960, the height is 1780 and the panel's centre is y
    // -70. Children count from that centre, so the sort button at 830 appears at 760 on the
    // screen.
    GameObject* panel = UiFactory::Node(scene, &screen->gameObject(), "AsteroidMenu", {0, top - height / 2}, {HudBuilder::kWidth, height});
    AsteroidMenu* menu = panel->AddComponent<AsteroidMenu>();
    Button* sort = UiFactory::MakeButton(scene, panel, "SortButton", {0, height / 2 - 60}, {400, 90}, kCycleColour, "DISTANCE", 40);
    menu->sortModeText = LabelOf(sort);
    sort->AddListener([menu] { menu->CycleSortMode(); });
    // The 140 is kept free for the sort button, whose lower edge is at 785 while the list begins
    // at 750 in panel coordinates. The list's centre comes out at -70, which puts its foot on the
    // panel's bottom edge.
    const float listHeight = height - 140;
    menu->listParent = ScrollList(scene, panel, {0, -height / 2 + listHeight / 2}, {HudBuilder::kWidth, listHeight});
    menu->slotTemplate = PanelPrefabs::AsteroidSlot();

    // Without a HUD the screen still exists, just with no button here to open it.
    if (parts.hud) {
        Button* open = UiFactory::MakeButton(scene, parts.hud, "AsteroidsButton", HudBuilder::BottomButton(0),
                                             HudBuilder::kBottomButton, kButtonColour, "ASTEROIDS", 38);
        open->AddListener([screen] { screen->Open(); });
    }
    screen->gameObject().SetActive(false);
}

void PanelsBuilder::BuildOutpostList(Scene& scene, MainSceneParts& parts) {
    OutpostUI* screen = UiFactory::Fill(scene, parts.screens, "OutpostUI")->AddComponent<OutpostUI>();
    GameObject* root = &screen->gameObject();
    UiFactory::ScreenFrame(scene, screen, "OUTPOSTS");
    const float sortY = kHalfHeight - 200;
    Button* sort = UiFactory::MakeButton(scene, root, "SortButton", {0, sortY}, {400, 90}, kCycleColour, "DEFAULT", 40);
    screen->sortModeText = LabelOf(sort);
    sort->AddListener([screen] { screen->CycleSortMode(); });
    // With sortY at 760 the list starts at 690 and is 1650 high, so its centre is y -135 and its
    // foot meets the screen's bottom edge at -960.
    const float listTop = sortY - 70, listHeight = listTop + kHalfHeight;
    screen->listParent = ScrollList(scene, root, {0, listTop - listHeight / 2}, {HudBuilder::kWidth, listHeight});
    screen->tabTemplate = PanelPrefabs::OutpostTab();

    if (parts.hud) {
        Button* open = UiFactory::MakeButton(scene, parts.hud, "OutpostsButton", HudBuilder::BottomButton(1),
                                             HudBuilder::kBottomButton, kButtonColour, "OUTPOSTS", 38);
        open->AddListener([screen] { screen->Open(); });
    }
    root->SetActive(false);
}

// Both managers are optional: a missing one simply leaves its link unset, while panCamera is
// installed either way.
void PanelsBuilder::WireHooks(MainSceneParts& parts, OutpostMenu* menu) {
    if (GameManager* gm = parts.gameManager) {
        gm->openOutpostMenu = [menu](Outpost* outpost) { menu->Open(outpost); };
    }
    // The camera is looked up when a pan is asked for, not now, so it may be created after the
    // panels. With no camera the call does nothing.
    menu->panCamera = [](GameObject* target) {
        if (BasicCameraController* camera = BasicCameraController::Instance()) camera->Pan(target);
    };
    if (ShipManager* ships = parts.ships) ships->outpostMenu = menu;
}

}  // namespace drift
