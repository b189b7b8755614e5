/*
 * Builds the nodes of the screen stack and hands the managers in MainSceneParts pointers to the
 * widgets they drive. Build makes the UIManager, the dimming overlay and the screen sides, then
 * parts.screens, which must exist before the screen builders run because they parent their screens
 * to it. The builders below make their widgets first and wire them only where the matching part is
 * non-null, so a scene without that manager still gets the screen, with buttons that do nothing.
 * Later control runs through the button listeners, which hold raw manager pointers; the managers
 * must therefore outlive the buttons.
 */
#include "scene/ScreensBuilder.h"

#include "field/GameManager.h"
#include "fleet/ResearchManager.h"
#include "fleet/ResearchSlotPrefab.h"
#include "fleet/ShipManager.h"
#include "fleet/ShipUpgradePrefab.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Text.h"
#include "records/AchievementController.h"
#include "records/AchievementSlotPrefab.h"
#include "scene/GemShopBuilder.h"
#include "scene/HudBuilder.h"
#include "scene/MainSceneParts.h"
#include "scene/UiFactory.h"
#include "ui/BasicCameraController.h"
#include "ui/GaussianTest.h"
#include "ui/UIManager.h"
#include "ui/UIScreen.h"

namespace drift {

namespace {
constexpr Color kCloseColour{0.70f, 0.20f, 0.20f, 1};
constexpr Color kCycleColour{0.25f, 0.30f, 0.42f, 1};
// The canvas's top edge, with y up from the centre; kTop - 300 is thus 300 below the top, whatever
// the canvas height.
constexpr float kTop = HudBuilder::kHeight / 2;

// A full-canvas screen with its backdrop, title and close button; closed until opened.
UIScreen* MakeScreen(Scene& scene, GameObject* parent, const std::string& name, const std::string& title) {
    // The screen is returned still active: the caller fills it and then deactivates its root
    // itself, as the builders below do in their last line.
    UIScreen* screen = UiFactory::Fill(scene, parent, name)->AddComponent<UIScreen>();
    UiFactory::ScreenFrame(scene, screen, title);
    return screen;
}

// A scroll view from the height listTop (canvas centre at 0, y up) down to the foot of the screen, with
// the list that buildList makes under it.
GameObject* ScrollList(Scene& scene, GameObject* root, float listTop, GameObject* (*buildList)(Scene&, GameObject*)) {
    // The bottom edge is at -kHeight / 2, so listTop + kHeight / 2 is the distance down to it, and
    // the 20 leaves a margin at the foot. With listTop = kTop - 470 the height comes to kHeight -
    // 490.
    const float listHeight = listTop + HudBuilder::kHeight / 2 - 20;
    // Nodes are placed by their centre, hence the shift down by half the height to put the upper
    // edge at listTop.
    GameObject* scroll = UiFactory::Node(scene, root, "Scroll", {0, listTop - listHeight / 2}, {HudBuilder::kWidth, listHeight});
    ScrollView* view = scroll->AddComponent<ScrollView>();
    GameObject* list = buildList(scene, scroll);
    // The list is a child of the scroll node, but the view has to be told separately which node is
    // its content.
    view->content = list;
    return list;
}
// The canvas left and right of the screens' column, as wide as a wide window makes it (none in
// portrait): transparent, taking taps while a screen is open (UIManager switches it).
GameObject* BuildScreenSides(Scene& scene, GameObject* canvas) {
    GameObject* sides = UiFactory::Fill(scene, canvas, "ScreenSides");
    for (float side : {0.0f, 1.0f}) {
        Image* blocker = UiFactory::Picture(scene, sides, side == 0 ? "Left" : "Right", {}, {}, {0, 0, 0, 0});
        RectTransform* rt = blocker->gameObject().GetComponent<RectTransform>();
        // From the edge to the column: half the width less half the column's, moved out by a pixel so
        // that the portrait canvas's empty sides lie outside it.
        rt->anchorMin = {side == 0 ? 0.0f : 0.5f, 0};
        rt->anchorMax = {side == 0 ? 0.5f : 1.0f, 1};
        // With the anchors half the canvas apart, the negative size is taken off that half. On a
        // canvas of width W a side is (W - kWidth) / 2 wide, which is zero in portrait where W
        // equals kWidth; the zero height keeps the full stretch between the vertical anchors.
        rt->size = {-HudBuilder::kWidth / 2, 0};
        rt->SetAnchoredPosition({(side == 0 ? -1.0f : 1.0f) * (HudBuilder::kWidth / 4 + 1), 0});
    }
    sides->SetActive(false);
    return sides;
}
}  // namespace

// Fills parts.ui and parts.screens for the builders that run later. The overlay, the sides and the
// screens are added to the canvas in that order, so that the screens lie above the dimming.
void ScreensBuilder::Build(Scene& scene, MainSceneParts& parts) {
    GameObject* managerRoot = scene.CreateObject("UIManager");
    UIManager* ui = managerRoot->AddComponent<UIManager>();
    ui->gaussian = managerRoot->AddComponent<GaussianTest>();
    // The camera and the UIManager share one GaussianTest. A scene without a camera keeps the
    // component on the UIManager alone.
    if (parts.camera) parts.camera->cameraPostProcess = ui->gaussian;
    Image* overlay = UiFactory::Picture(scene, parts.canvas, "Overlay", {}, {HudBuilder::kWidth, HudBuilder::kHeight},
                                        {0, 0, 0, 0});
    // The image spans the whole canvas even while fully transparent, so as a raycast target it
    // would take the taps meant for the HUD.
    overlay->raycastTarget = false;
    // The dimming covers a wide window too; the screens keep the phone's width at its centre, where
    // their rows are readable.
    overlay->gameObject().GetComponent<RectTransform>()->StretchToParent();
    ui->overlay = overlay;
    parts.ui = ui;

    ui->screenSides = BuildScreenSides(scene, parts.canvas);
    // Unlike the overlay this node keeps its fixed size. Other builders parent their screens to it
    // or look screens up in it by name, so the names passed to MakeScreen must stay in step with
    // those lookups.
    parts.screens = UiFactory::Node(scene, parts.canvas, "Screens", {}, {HudBuilder::kWidth, HudBuilder::kHeight});
    BuildUpgradesScreen(scene, parts);
    BuildAchievementsScreen(scene, parts);
    BuildResearchScreen(scene, parts);
    BuildHurryScreen(scene, parts);
    BuildDeveloperWindow(scene, parts);
    GemShopBuilder::Build(scene, parts);
}

// Wires the list and the running research to the manager. The hurry screen's fields are filled
// separately in BuildHurryScreen, so the manager's widgets are complete only after both have run.
void ScreensBuilder::BuildResearchScreen(Scene& scene, MainSceneParts& parts) {
    UIScreen* screen = MakeScreen(scene, parts.screens, "ResearchScreen", "RESEARCH");
    GameObject* root = &screen->gameObject();
    ResearchManager* research = parts.research;

    // The running research (or the prompt to pick one) above the list.
    GameObject* current = UiFactory::Node(scene, root, "Current", {0, kTop - 300}, {1040, 300});
    current->AddComponent<Image>()->color = {0.10f, 0.13f, 0.20f, 0.95f};
    Text* title = UiFactory::Label(scene, current, "CurrentTitle", {-120, 90}, {760, 70}, 44);
    Text* desc = UiFactory::Label(scene, current, "CurrentDesc", {-120, 15}, {760, 60}, 34);
    Text* countdown = UiFactory::Label(scene, current, "Countdown", {-120, -75}, {760, 90}, 72);
    countdown->color = {0.75f, 0.85f, 1.0f, 1};
    Button* hurry = UiFactory::MakeButton(scene, current, "HurryButton", {380, -60}, {240, 120}, kCycleColour, "HURRY", 44);

    // The Current panel is 300 high around kTop - 300, so its foot is at kTop - 450; the list
    // starts 20 below that. Moving or resizing the panel means changing this offset too.
    GameObject* list = ScrollList(scene, root, kTop - 470, &ResearchSlotPrefab::BuildList);

    if (research) {
        research->researchScreen = screen;
        research->currentResearchTitle = title;
        research->currentResearchDesc = desc;
        research->countDownTimer = countdown;
        research->hurryButton = &hurry->gameObject();
        research->slotTemplate = ResearchSlotPrefab::Recipe();
        research->slotParent = list;
        hurry->AddListener([research] { research->OpenScreen(); });
    }
    // Hidden apart from the root: opening the screen activates the root but leaves this button
    // hidden until it is activated itself, through research->hurryButton.
    hurry->gameObject().SetActive(false);
    root->SetActive(false);
}

void ScreensBuilder::BuildHurryScreen(Scene& scene, MainSceneParts& parts) {
    UIScreen* screen = MakeScreen(scene, parts.screens, "HurryScreen", "HURRY");
    GameObject* root = &screen->gameObject();
    ResearchManager* research = parts.research;
    constexpr Color kAdColour{0.55f, 0.35f, 0.75f, 1};
    constexpr Color kGemColour{0.20f, 0.55f, 0.70f, 1};

    UiFactory::Label(scene, root, "Caption", {0, 420}, {900, 60}, 40, "TIME LEFT");
    Text* countdown = UiFactory::Label(scene, root, "SpeedCountdown", {0, 320}, {900, 140}, 110);
    // Made without a caption because the button carries two texts, the offer above its middle and
    // the cooldown below.
    Button* ad = UiFactory::MakeButton(scene, root, "AdWatchButton", {0, 60}, {760, 200}, kAdColour);
    UiFactory::Label(scene, &ad->gameObject(), "Label", {0, 35}, {720, 70}, 48, "WATCH AD: 15 MIN OFF");
    Text* cooldown = UiFactory::Label(scene, &ad->gameObject(), "CooldownText", {0, -45}, {720, 60}, 40);
    Button* instant = UiFactory::MakeButton(scene, root, "InstantButton", {0, -220}, {760, 200}, kGemColour);
    // The three children share the button's 760 width: the caption reaches from -330 to 170, the
    // gem sits around 200 and the cost ends at 360, inside the edge at 380.
    UiFactory::Label(scene, &instant->gameObject(), "Label", {-80, 0}, {500, 80}, 48, "FINISH NOW");
    UiFactory::Picture(scene, &instant->gameObject(), "GemIcon", {200, 0}, {70, 70}, {0.55f, 0.90f, 1.0f, 1}, "gem")
        ->raycastTarget = false;
    Text* gems = UiFactory::Label(scene, &instant->gameObject(), "GemCost", {290, 0}, {140, 80}, 52);

    // Without a manager the screen is still built, but InstantButton has no listener and the
    // advert button ends up hidden by the condition below.
    if (research) {
        research->hurryScreen = screen;
        research->speedResearchCountdown = countdown;
        research->adWatchButton = ad;
        research->hurryCooldownText = cooldown;
        research->instantButton = instant;
        research->gemCost = gems;
        ad->AddListener([research] { research->Hurry(); });
        instant->AddListener([research] { research->InstantComplete(); });
    }
    // Until an advert front is wired the hurry by advert is not offered.
    ad->gameObject().SetActive(research && research->offerAdvert);
    root->SetActive(false);
}

void ScreensBuilder::BuildUpgradesScreen(Scene& scene, MainSceneParts& parts) {
    UIScreen* screen = MakeScreen(scene, parts.screens, "UpgradesScreen", "SHIPS");
    GameObject* root = &screen->gameObject();
    ShipManager* ships = parts.ships;

    // Three buttons 300 wide, 330 apart, leave gaps of 30. "x1" and "1" are starting captions; the
    // ship manager gets the texts themselves below.
    Button* format = UiFactory::MakeButton(scene, root, "FormatButton", {-330, kTop - 230}, {300, 100}, kCycleColour, "x1", 44);
    Button* count = UiFactory::MakeButton(scene, root, "CountButton", {0, kTop - 230}, {300, 100}, kCycleColour, "1", 44);
    Button* none = UiFactory::MakeButton(scene, root, "SelectNone", {330, kTop - 230}, {300, 100}, kCloseColour, "EMPTY SLOT", 36);

    // The buttons' lower edge is at kTop - 280, half their height of 100 under their centre, so
    // the list begins 20 below them.
    GameObject* list = ScrollList(scene, root, kTop - 300, &ShipUpgradePrefab::BuildList);

    if (ships) {
        ships->upgradesUI = screen;
        ships->panelTemplate = ShipUpgradePrefab::Recipe();
        ships->upgradesParent = list;
        // Relies on the button's caption being a child named "Label" that carries a Text. The
        // result is used without a check, so that name must hold for captioned buttons.
        ships->buttonText = format->gameObject().Find("Label")->GetComponent<Text>();
        ships->purchaseCountText = count->gameObject().Find("Label")->GetComponent<Text>();
        ships->selectNone = &none->gameObject();
        format->AddListener([ships] { ships->CycleFormat(); });
        count->AddListener([ships] { ships->CyclePurchaseCount(); });
        none->AddListener([ships] { ships->SelectNone(); });
    }
    root->SetActive(false);
}

void ScreensBuilder::BuildAchievementsScreen(Scene& scene, MainSceneParts& parts) {
    UIScreen* screen = MakeScreen(scene, parts.screens, "AchievementsScreen", "ACHIEVEMENTS");
    GameObject* root = &screen->gameObject();
    GameObject* list = ScrollList(scene, root, kTop - 180, &AchievementSlotPrefab::BuildList);
    // The controller gets the row recipe and the parent for the rows together; no row is made
    // here, so the list's contents depend on the controller.
    if (AchievementController* achievements = parts.achievements) {
        achievements->slotTemplate = AchievementSlotPrefab::Recipe();
        achievements->parent = list;
        achievements->achievementScreen = screen;
    }
    root->SetActive(false);
}

// No button made here opens this window; its pointer goes to the game manager's settings, and
// without a game manager it simply stays closed.
void ScreensBuilder::BuildDeveloperWindow(Scene& scene, MainSceneParts& parts) {
    UIScreen* screen = MakeScreen(scene, parts.screens, "DeveloperWindow", "DEVELOPER");
    if (parts.gameManager) parts.gameManager->Settings().developerWindow = screen;
    screen->gameObject().SetActive(false);
}

}  // namespace drift
