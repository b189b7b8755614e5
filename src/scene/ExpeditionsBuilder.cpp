/*
 * Creates the expedition controller and the widgets it drives, and stores a pointer to each widget
 * it needs in the controller's fields. Control flows back through button listeners, which capture
 * the raw controller pointer, so the controller has to live as long as the buttons. The builders
 * only lay out and connect; the four lower sections of the window overlap, and the controller is
 * handed a pointer to each so that it can switch them. Both screens are left inactive once their
 * contents are in place.
 */
#include "scene/ExpeditionsBuilder.h"

#include <string>

#include "expeditions/EventBodyWriter.h"
#include "expeditions/EventController.h"
#include "expeditions/EventTilePrefabs.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/LayoutGroup.h"
#include "platform/widgets/Text.h"
#include "scene/HudBuilder.h"
#include "scene/MainSceneParts.h"
#include "scene/SceneContent.h"
#include "scene/UiFactory.h"
#include "ui/UIScreen.h"

namespace drift {

namespace {
constexpr Color kBackdrop{0.03f, 0.04f, 0.08f, 0.97f};
constexpr Color kPanel{0.09f, 0.12f, 0.20f, 0.95f};
constexpr Color kOptionColour{0.18f, 0.34f, 0.58f, 1};
constexpr Color kDeployColour{0.18f, 0.55f, 0.28f, 1};
constexpr Color kRetreatColour{0.55f, 0.30f, 0.18f, 1};
constexpr Color kCloseColour{0.25f, 0.30f, 0.42f, 1};
constexpr Color kSlotColour{0.14f, 0.18f, 0.28f, 1};
constexpr Color kAlertColour{0.62f, 0.20f, 0.20f, 0.95f};
constexpr Color kTitleColour{1.0f, 0.85f, 0.45f, 1};
constexpr Color kGold{1.0f, 0.85f, 0.30f, 1};

// Without a HUD the controller's alertButton is left as it was. The button is built hidden, and a
// tap on it starts a random event.
void BuildAlert(Scene& scene, MainSceneParts& parts, EventController* events) {
    if (!parts.hud) return;
    Button* alert = UiFactory::MakeButton(scene, parts.hud, "ExpeditionAlert", {-470, -305}, {100, 100}, kAlertColour);
    Image* icon = UiFactory::Picture(scene, &alert->gameObject(), "Icon", {}, {80, 80}, Color::White(), "expedition");
    // The icon is kept out of hit testing, so a tap on it lands on the button beneath.
    icon->raycastTarget = false;
    alert->AddListener([events] { events->StartRandomEvent(); });
    alert->gameObject().SetActive(false);
    events->alertButton = &alert->gameObject();
}

// The order of buttonOptions has to match the index each listener passes to SelectOption: entry 1
// is the button that selects option 1. The index is captured by value, since the loop variable is
// gone by the time of a tap.
void BuildOptions(Scene& scene, GameObject* root, EventController* events) {
    GameObject* section = UiFactory::Node(scene, root, "Options", {0, -280}, {1000, 520});
    for (int i = 0; i < ExpeditionsBuilder::kOptionButtons; ++i) {
        // The centres fall at 170, 0 and -170; with a height of 140 that leaves gaps of 30 and
        // spans 480 of the section's 520.
        Button* b = UiFactory::MakeButton(scene, section, "Option" + std::to_string(i), {0, 170.0f - 170.0f * float(i)},
                                          {900, 140}, kOptionColour, " ", 44);
        // The child named "Label" is used without a null check, so the button must be made with a
        // text, here a blank, for its label to be found.
        Text* label = b->gameObject().Find("Label")->GetComponent<Text>();
        events->buttonOptions.push_back({b, label});
        b->AddListener([events, i] { events->SelectOption(i); });
    }
    events->buttonSelection = section;
}

// Builds the ship slots, the success chance and the two action buttons. Pictures are pushed in
// slot order, so shipSelections[i] belongs to the slot whose tap calls SelectShip(i).
void BuildShips(Scene& scene, GameObject* root, EventController* events) {
    GameObject* section = UiFactory::Node(scene, root, "Ships", {0, -280}, {1040, 620});
    UiFactory::Label(scene, section, "Caption", {0, 270}, {1000, 60}, 36, "TAP A SLOT TO CHOOSE A SHIP");
    for (int i = 0; i < EventController::kSlots; ++i) {
        // Slots are 200 apart and 180 wide, starting at -400: slot 0 is at -400, slot 2 at 0 and
        // slot 4 at 400, so five of them span 980 of the section's 1040.
        Button* slot = UiFactory::MakeButton(scene, section, "Slot" + std::to_string(i), {-400.0f + 200.0f * float(i), 130},
                                             {180, 180}, kSlotColour);
        // The picture starts with no sprite name and a half-transparent black tint; the controller
        // holds the pointer through which it can be changed.
        Image* ship = UiFactory::Picture(scene, &slot->gameObject(), "Ship", {}, {150, 150}, {0, 0, 0, 0.5f});
        ship->preserveAspect = true;
        ship->raycastTarget = false;
        events->shipSelections.push_back(ship);
        slot->AddListener([events, i] { events->SelectShip(i); });
    }
    events->successChance = UiFactory::Label(scene, section, "Chance", {0, -20}, {1000, 70}, 44);
    events->successChance->color = kTitleColour;
    Button* deploy = UiFactory::MakeButton(scene, section, "DeployButton", {0, -200}, {640, 140}, kDeployColour, "DEPLOY", 52);
    // Deploy and retreat occupy exactly the same rectangle and neither is hidden here, so the
    // controller receives both objects in order to show one in place of the other.
    Button* retreat = UiFactory::MakeButton(scene, section, "RetreatButton", {0, -200}, {640, 140}, kRetreatColour, "RETREAT", 52);
    deploy->AddListener([events] { events->Deploy(); });
    retreat->AddListener([events] { events->Retreat(); });
    events->deployButton = &deploy->gameObject();
    events->retreatButton = &retreat->gameObject();
    events->shipSection = section;
}

// Only the empty row is made here. The controller gets the tile's build function and the parent to
// put tiles under, and the layout group then spaces them 20 apart around the middle.
void BuildRewards(Scene& scene, GameObject* root, EventController* events) {
    GameObject* section = UiFactory::Node(scene, root, "Rewards", {0, -260}, {1040, 400});
    UiFactory::Label(scene, section, "Caption", {0, 160}, {1000, 60}, 40, "REWARDS")->color = kTitleColour;
    GameObject* tiles = UiFactory::Node(scene, section, "Tiles", {0, -20}, {1040, 260});
    LayoutGroup* row = tiles->AddComponent<LayoutGroup>();
    row->type = LayoutType::Horizontal;
    row->spacing = 20;
    row->childAlignment = ChildAlignment::MiddleCenter;
    events->rewardTemplate = &EventTilePrefabs::RewardTile;
    events->rewardDisplayParent = tiles;
    events->rewardSection = section;
}

// Unlike the reward tiles, the loss entries are built in advance and start hidden, so kLostRows is
// the number of entries available. Each shipsLost record keeps the entry, its picture and its
// count together.
void BuildLosses(Scene& scene, GameObject* root, EventController* events) {
    GameObject* section = UiFactory::Node(scene, root, "Losses", {0, -260}, {1040, 440});
    UiFactory::Label(scene, section, "Caption", {0, 180}, {1000, 60}, 40, "SHIPS LOST")->color = {1, 0.45f, 0.4f, 1};
    GameObject* rows = UiFactory::Node(scene, section, "Rows", {0, 40}, {1040, 200});
    LayoutGroup* layout = rows->AddComponent<LayoutGroup>();
    layout->type = LayoutType::Horizontal;
    layout->spacing = 20;
    layout->childAlignment = ChildAlignment::MiddleCenter;
    for (int i = 0; i < ExpeditionsBuilder::kLostRows; ++i) {
        // No position is given because the layout group sets it. All five entries take 5 * 180 + 4
        // * 20 = 980, which fits the parent's 1040.
        GameObject* row = UiFactory::Node(scene, rows, "Lost" + std::to_string(i), {}, {180, 200});
        row->AddComponent<Image>()->color = kPanel;
        Image* ship = UiFactory::Picture(scene, row, "Ship", {0, 20}, {140, 140}, Color::White());
        ship->preserveAspect = true;
        ship->raycastTarget = false;
        Text* count = UiFactory::Label(scene, row, "Count", {0, -70}, {170, 50}, 40);
        events->shipsLost.push_back({row, ship, count});
        row->SetActive(false);
    }
    UiFactory::Label(scene, section, "SalvageLabel", {-150, -140}, {400, 70}, 40, "SALVAGED");
    UiFactory::Picture(scene, section, "Coin", {60, -140}, {60, 60}, kGold, "coin")->raycastTarget = false;
    events->salvagedText = UiFactory::Label(scene, section, "Salvaged", {220, -140}, {260, 70}, 48);
    events->salvagedText->color = kGold;
    events->lossesSection = section;
}

// Needs parts.screens, which Build checks beforehand. The story panel fills the upper part, and
// the sections built after it go below.
void BuildWindow(Scene& scene, MainSceneParts& parts, EventController* events) {
    UIScreen* screen = UiFactory::Fill(scene, parts.screens, "ExpeditionWindow")->AddComponent<UIScreen>();
    screen->canBeForcedClosed = false;
    GameObject* root = &screen->gameObject();
    root->AddComponent<Image>()->color = kBackdrop;
    GameObject* story = UiFactory::Node(scene, root, "Story", {0, 480}, {1000, 640});
    story->AddComponent<Image>()->color = kPanel;
    events->titleText = UiFactory::Label(scene, story, "Title", {0, 250}, {960, 90}, 60);
    events->titleText->color = kTitleColour;
    // A fully transparent button lies behind the story text to catch taps over the whole body
    // area; the text is its child, inset by 10 on each side.
    Button* body = UiFactory::MakeButton(scene, story, "Body", {0, -50}, {940, 480}, {0, 0, 0, 0});
    events->bodyText = UiFactory::Label(scene, &body->gameObject(), "Text", {}, {920, 460}, 42);
    events->bodyText->alignment = TextAlignment::Left;
    events->bodyWriter = body->gameObject().AddComponent<EventBodyWriter>();
    events->bodyWriter->label = events->bodyText;
    // The local copy lets the listener capture the writer alone instead of reaching it through the
    // controller at each tap.
    EventBodyWriter* writer = events->bodyWriter;
    body->AddListener([writer] { writer->Stop(); });
    events->layoutRoot = root;

    BuildOptions(scene, root, events);
    BuildShips(scene, root, events);
    BuildRewards(scene, root, events);
    BuildLosses(scene, root, events);
    GameObject* close = UiFactory::Node(scene, root, "Close", {0, -760}, {700, 160});
    Button* closeButton = UiFactory::MakeButton(scene, close, "CloseButton", {}, {640, 140}, kCloseColour, "CLOSE", 52);
    closeButton->AddListener([events] { events->Close(); });
    events->closeSection = close;
    events->alertScreen = screen;
    // Deactivating the root hides every section at once, whatever their own active flags say.
    root->SetActive(false);
}

// Builds the ship chooser with an empty grid; the controller receives the tile's build function,
// the grid as parent and the screen to open.
void BuildPicker(Scene& scene, MainSceneParts& parts, EventController* events) {
    UIScreen* screen = UiFactory::Fill(scene, parts.screens, "ExpeditionShips")->AddComponent<UIScreen>();
    UiFactory::ScreenFrame(scene, screen, "CHOOSE A SHIP");
    GameObject* root = &screen->gameObject();
    const Vec2 tile = EventTilePrefabs::kShipSize;
    // The height holds three rows with 20 for spacing each: tiles 300 high would give 3 * 320 =
    // 960. With three columns that is nine tiles, and a tenth starts a fourth row beyond this
    // height.
    GameObject* grid = UiFactory::Node(scene, root, "Grid", {0, 100}, {1040, 3 * (tile.y + 20)});
    LayoutGroup* layout = grid->AddComponent<LayoutGroup>();
    layout->type = LayoutType::Grid;
    layout->cellSize = tile;
    layout->gridSpacing = {20, 20};
    layout->constraint = GridConstraint::FixedColumnCount;
    layout->constraintCount = 3;
    layout->childAlignment = ChildAlignment::UpperCenter;
    events->shipChoiceTemplate = &EventTilePrefabs::ShipChoiceTile;
    events->shipSelectionParent = grid;
    events->shipSelectionScreen = screen;
    root->SetActive(false);
}
}  // namespace

// The controller and its stages come first because every later step writes into the controller.
// Without a screens parent the build ends after the alert, leaving the window and picker fields
// unset here.
void ExpeditionsBuilder::Build(Scene& scene, const SceneContent& content, MainSceneParts& parts) {
    EventController* events = scene.CreateObject("EventController")->AddComponent<EventController>();
    events->eventStages = content.expeditions;
    BuildAlert(scene, parts, events);
    if (!parts.screens) return;
    BuildWindow(scene, parts, events);
    BuildPicker(scene, parts, events);
}

}  // namespace drift
