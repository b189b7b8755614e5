/*
 * Builds the canvas on which a lucky box is opened and wires it to the LuckyBoxManager. Build
 * creates the view, its rows of reward tiles and the detail popup, and stores pointers to them in
 * the manager, which drives them from then on. Presses travel the other way: the button listeners
 * call the manager, or the tile's own display. Parts that wait for their turn are built complete
 * and then switched off. The manager has to be in the scene beforehand, and the developer window
 * too if it is to get its button.
 */
#include "scene/LuckyBoxBuilder.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/widgets/Animator.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/LayoutGroup.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "rewards/AugmentDisplay.h"
#include "rewards/AugmentManager.h"
#include "rewards/LuckyBoxAnimation.h"
#include "rewards/LuckyBoxCatalogue.h"
#include "rewards/LuckyBoxManager.h"
#include "rewards/RewardDisplay.h"
#include "scene/HudBuilder.h"
#include "scene/MainSceneParts.h"
#include "scene/UiFactory.h"
#include "ui/AudioManager.h"
#include "ui/UIManager.h"
#include "ui/UIScreen.h"

namespace drift {

namespace {
constexpr Color kBackdrop{0.02f, 0.025f, 0.06f, 0.94f};
constexpr Color kPanelColour{0.09f, 0.11f, 0.18f, 1};
constexpr Color kDoneColour{0.18f, 0.60f, 0.28f, 1};
constexpr Color kTileColour{0.12f, 0.15f, 0.23f, 1};
constexpr Color kDeveloperColour{0.30f, 0.26f, 0.50f, 1};
constexpr Color kPrompt{1.0f, 0.90f, 0.55f, 1};
// Also sets the row pitch in BuildRows, so a larger tile moves the rows apart.
constexpr float kTileSize = 170;

// Shared by the reward tiles and the popup. The symbol takes 62 % of the outline's size, so a
// tile's outline of 150 holds a symbol of 93. It starts with the fallback picture.
void Outlined(Scene& scene, GameObject* node, AugmentDisplay* display, float size) {
    display->outline = UiFactory::Picture(scene, node, "Outline", {}, {size, size}, Color::White(), "augmentOutline");
    display->symbol = UiFactory::Picture(scene, node, "Symbol", {}, {size * 0.62f, size * 0.62f}, Color::White(), AugmentManager::kFallbackSymbol);
    // On a tile both pictures lie over the button and would otherwise take its presses.
    display->outline->raycastTarget = false;
    display->symbol->raycastTarget = false;
}
}  // namespace

void LuckyBoxBuilder::Build(Scene& scene, const LuckyBoxCatalogue& content, MainSceneParts& parts) {
    // Found by object name, so it has to match the name ManagersBuilder gives. With no such
    // manager the whole view is left out.
    GameObject* managerObject = scene.Find("LuckyBoxManager");
    LuckyBoxManager* boxes = managerObject ? managerObject->GetComponent<LuckyBoxManager>() : nullptr;
    if (!boxes) return;

    GameObject* canvas = scene.CreateObject("LuckyBoxCanvas");
    canvas->AddComponent<RectTransform>()->size = {HudBuilder::kWidth, HudBuilder::kHeight};
    canvas->localPosition = {HudBuilder::kWidth / 2, HudBuilder::kHeight / 2, 0};

    GameObject* view = UiFactory::Fill(scene, canvas, "LuckyBoxView");
    view->AddComponent<Image>()->color = kBackdrop;
    boxes->menuObject = view;
    // The same animator serves the manager and the box's flight below.
    boxes->animator = view->AddComponent<Animator>();

    boxes->titleText = UiFactory::Label(scene, view, "Title", {0, 780}, {1000, 110}, 72);
    UiFactory::Picture(scene, view, "Glow", {0, 420}, {760, 760}, {1.0f, 0.85f, 0.45f, 0.35f}, "glow")->raycastTarget = false;
    Image* box = UiFactory::Picture(scene, view, "Box", {0, 420}, {420, 420}, Color::White(), "luckybox");
    // The tap button, not the picture, is what receives presses on the box.
    box->raycastTarget = false;
    box->preserveAspect = true;
    auto* flight = box->gameObject().AddComponent<LuckyBoxAnimation>();
    flight->animator = boxes->animator;
    flight->image = box;
    // Read after Picture has placed the box, so the flight's rest position follows the layout
    // given above.
    flight->restPosition = box->gameObject().localPosition;
    boxes->boxImage = box;

    // Fully transparent, so only the prompt shows. The press area spans y from -80 to 680 and so
    // covers the box, which spans 210 to 630.
    Button* tap = UiFactory::MakeButton(scene, view, "TapToOpen", {0, 300}, {1000, 760}, {0, 0, 0, 0});
    Text* prompt = UiFactory::Label(scene, &tap->gameObject(), "Label", {0, -300}, {900, 90}, 56, "TAP TO OPEN");
    prompt->color = kPrompt;
    tap->AddListener([boxes] { boxes->TapOpen(); });
    boxes->tapToOpen = &tap->gameObject();
    // Hidden through its object, which takes the prompt with it; the manager holds the same object
    // to show it.
    tap->gameObject().SetActive(false);

    BuildRows(scene, view, content, boxes);

    Button* done = UiFactory::MakeButton(scene, view, "DoneButton", {0, -780}, {480, 130}, kDoneColour, "DONE", 52);
    done->AddListener([boxes] { boxes->PressDone(); });
    boxes->doneButton = &done->gameObject();
    done->gameObject().SetActive(false);

    // A child of the canvas, not of the view, and made after it, so the popup lies over the view
    // and has its own switch.
    BuildPopup(scene, canvas, boxes);
    // The UIManager is looked up at each call and not kept, and without one the call does nothing.
    boxes->setBlockClose = [](bool block) {
        if (UIManager* ui = UIManager::Instance()) ui->SetBlockClose(block);
    };
    // No fade is started while the sound is muted or when there is no audio manager.
    boxes->fadeMusic = [](float seconds) {
        AudioManager* audio = AudioManager::Instance();
        if (audio && !audio->Muted()) AudioManager::Fade(seconds);
    };
    view->SetActive(false);
    BuildDeveloperControl(scene, parts, boxes);
}

// Each number in content.rows is the tile count of one row. The tiles are all made here and stay
// hidden, and the manager gets them row by row, in the order they stand.
void LuckyBoxBuilder::BuildRows(Scene& scene, GameObject* view, const LuckyBoxCatalogue& content, LuckyBoxManager* boxes) {
    // The extra 30 is the gap between rows.
    const float rowHeight = kTileSize + 30;
    const float height = rowHeight * float(content.rows.size());
    GameObject* rows = UiFactory::Node(scene, view, "Rows", {0, -330}, {1040, height});
    boxes->rowsDisplay = rows;
    for (size_t i = 0; i < content.rows.size(); ++i) {
        // Rows run downwards and are centred on the parent: three rows give a height of 600 and
        // centres at 200, 0 and -200.
        GameObject* row = UiFactory::Node(scene, rows, "Row" + std::to_string(i), {0, height / 2 - rowHeight * (float(i) + 0.5f)},
                                          {1040, kTileSize});
        auto* layout = row->AddComponent<LayoutGroup>();
        layout->type = LayoutType::Horizontal;
        layout->childAlignment = ChildAlignment::MiddleCenter;
        // Five tiles with four gaps take 946 of the row's 1040.
        layout->spacing = 24;
        RewardRow reward{row, {}};
        for (int j = 0; j < content.rows[i]; ++j) {
            // The layout places the holder, which stays active while its tile is hidden. Without
            // it the row would shift as tiles appear one by one.
            GameObject* holder = UiFactory::Node(scene, row, "Holder" + std::to_string(j), {}, {kTileSize, kTileSize});
            Button* tile = UiFactory::MakeButton(scene, holder, "Tile", {}, {kTileSize, kTileSize}, kTileColour);
            RewardDisplay* display = tile->gameObject().AddComponent<RewardDisplay>();
            Outlined(scene, &tile->gameObject(), display, kTileSize - 20);
            // The display sits on the same object as the button that calls it, so the captured
            // pointer lasts as long as the listener.
            tile->AddListener([display] { display->Select(); });
            tile->gameObject().SetActive(false);
            reward.rewardSlots.push_back(display);
        }
        boxes->rows.push_back(std::move(reward));
    }
    rows->SetActive(false);
}

// Fills the canvas with a half-transparent screen around a panel. The manager sets the picture and
// both texts later, through the pointers stored here.
void LuckyBoxBuilder::BuildPopup(Scene& scene, GameObject* canvas, LuckyBoxManager* boxes) {
    UIScreen* popup = UiFactory::Fill(scene, canvas, "LuckyBoxPopup")->AddComponent<UIScreen>();
    GameObject* root = &popup->gameObject();
    root->AddComponent<Image>()->color = {0.02f, 0.03f, 0.06f, 0.6f};
    root->AddComponent<Animator>()->MapBool("Open", "Show", "Hide");
    GameObject* panel = UiFactory::Node(scene, root, "Panel", {0, 0}, {860, 760});
    panel->AddComponent<Image>()->color = kPanelColour;
    GameObject* display = UiFactory::Node(scene, panel, "Display", {0, 180}, {240, 240});
    AugmentDisplay* picture = display->AddComponent<AugmentDisplay>();
    Outlined(scene, display, picture, 240);
    boxes->popupDisplay = picture;
    boxes->popupNameText = UiFactory::Label(scene, panel, "Name", {0, -20}, {820, 80}, 44);
    boxes->popupDescText = UiFactory::Label(scene, panel, "Description", {0, -110}, {820, 70}, 36);
    Button* ok = UiFactory::MakeButton(scene, panel, "OkButton", {0, -270}, {400, 120}, kDoneColour, "OK", 48);
    // Closing goes through the manager, not straight to the screen, so the manager takes part in
    // it.
    ok->AddListener([boxes] { boxes->ClosePopup(); });
    boxes->popup = popup;
    // Gives the manager a way to shut the screen at once, apart from the OK button's path.
    boxes->closePopupInstantly = [popup] { popup->CloseInstant(); };
    // Switched off last, with the panel and its wiring complete.
    root->SetActive(false);
}

void LuckyBoxBuilder::BuildDeveloperControl(Scene& scene, MainSceneParts& parts, LuckyBoxManager* boxes) {
    // Without the screens or the window the control is left out and the rest of the lucky-box view
    // still works.
    GameObject* window = parts.screens ? parts.screens->Find("DeveloperWindow") : nullptr;
    if (!window) return;
    GameObject* root = UiFactory::Node(scene, window, "LuckyBoxes", {0, -560}, {1000, 260});
    UiFactory::Label(scene, root, "Heading", {0, 80}, {900, 80}, 48, "LUCKY BOXES");
    Button* open = UiFactory::MakeButton(scene, root, "OpenRandomBoxButton", {0, -40}, {560, 130}, kDeveloperColour, "OPEN RANDOM BOX", 44);
    open->AddListener([boxes] { boxes->DEBUGOpenRandomBox(); });
}

}  // namespace drift
