/*
 * Builds the canvas, the HUD on it and the message line, and hands the widgets to the controllers
 * that drive them. BuildCanvas has to run first, because the HUD and the message line are parented
 * to parts.canvas. BuildHud then reads the controllers out of MainSceneParts and wires each one it
 * finds, so they must be in place before it runs; one that is added later is not picked up.
 * Presses go from the buttons to the controllers, and values come back through the label and icon
 * pointers stored here.
 */
#include "scene/HudBuilder.h"

#include "ui/BasicCameraController.h"
#include "ui/HudScale.h"

#include "core/CurrencyController.h"
#include "field/GameManager.h"
#include "field/MiningStation.h"
#include "fleet/ResearchManager.h"
#include "fleet/ShipManager.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Animator.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/StateFade.h"
#include "platform/widgets/Text.h"
#include "records/AchievementBadge.h"
#include "records/AchievementController.h"
#include "rewards/NumberCounterUpper.h"
#include "scene/FieldPrefabs.h"
#include "scene/MainSceneParts.h"
#include "scene/StationControls.h"
#include "scene/UiFactory.h"
#include "ui/NotificationDisplay.h"

namespace drift {

namespace {
// Opaque: panels that slide under it are hidden, not showing through.
constexpr Color kBarColour{0.05f, 0.065f, 0.11f, 1};
constexpr Color kGold{1.0f, 0.85f, 0.30f, 1};
constexpr Color kGem{0.55f, 0.90f, 1.0f, 1};
constexpr Color kButtonColour{0.16f, 0.36f, 0.62f, 1};
constexpr Color kShopColour{0.62f, 0.36f, 0.16f, 1};
}  // namespace

void HudBuilder::BuildCanvas(Scene& scene, MainSceneParts& parts) {
    parts.canvas = scene.CreateObject("Canvas");
    parts.canvas->AddComponent<RectTransform>()->size = {kWidth, kHeight};
    parts.canvas->localPosition = {kWidth / 2, kHeight / 2, 0};  // covers 0..1080 x 0..1920
}

// The camera's controls in a row in the lower right corner above the bottom row, where the first
// ring's panels do not reach: the zoom bar (closest at its top, widest at its bottom), wider, closer
// and the galaxy view. The HUD fades out for the galaxy view and back in ("SystemUIOut" /
// "SystemUIIn").
void HudBuilder::BuildViewButtons(Scene& scene, GameObject* hud, BasicCameraController* camera) {
    // The three buttons are 100 wide and 110 apart, which leaves gaps of 10 and ends the row at x
    // = 520, 20 inside the canvas edge. Their lower edge at -795 clears the bottom row, whose top
    // is -880 + 65 = -815.
    const Color colour{0.16f, 0.22f, 0.34f, 0.9f};
    constexpr float kRowY = -745, kBarX = 180, kBarSpan = 76;
    Button* wider = UiFactory::MakeButton(scene, hud, "ZoomWiderButton", {250, kRowY}, {100, 100}, colour, "-", 56);
    Button* closer = UiFactory::MakeButton(scene, hud, "ZoomCloserButton", {360, kRowY}, {100, 100}, colour, "+", 56);
    Button* galaxy = UiFactory::MakeButton(scene, hud, "GalaxyButton", {470, kRowY}, {100, 100}, colour);
    Image* spiral = UiFactory::Picture(scene, &galaxy->gameObject(), "Icon", {}, {84, 84}, {0.85f, 0.82f, 1, 1}, "galaxy");
    spiral->raycastTarget = false;
    // PressZoom(true) enlarges the view's size, showing more of the field.
    closer->AddListener([camera] { camera->PressZoom(false); });
    wider->AddListener([camera] { camera->PressZoom(true); });
    // One button serves both directions. The view is read at the moment of the press, and in any
    // state other than System or Galaxy the press is ignored.
    galaxy->AddListener([camera] {
        if (camera->currentView == CurrentView::System) camera->ZoomOutToGalaxyView();
        else if (camera->currentView == CurrentView::Galaxy) camera->ZoomInToSystemView();
    });

    GameObject* bar = UiFactory::Node(scene, hud, "ZoomBar", {kBarX, kRowY}, {30, kBarSpan + 24});
    UiFactory::Picture(scene, bar, "Track", {}, {12, kBarSpan + 20}, {0.30f, 0.40f, 0.60f, 0.75f}, "panel")->raycastTarget = false;
    // Top and Bottom are empty nodes of zero size that only mark positions, 38 above and below the
    // bar's centre. The camera gets them as the two ends for the indicator, so the travel can be
    // changed through kBarSpan alone.
    camera->topZoomBarTrans = UiFactory::Node(scene, bar, "Top", {0, kBarSpan / 2}, {0, 0});
    camera->bottomZoomBarTrans = UiFactory::Node(scene, bar, "Bottom", {0, -kBarSpan / 2}, {0, 0});
    Image* indicator = UiFactory::Picture(scene, bar, "Indicator", {}, {30, 30}, {0.55f, 0.90f, 1.0f, 1}, "circle");
    indicator->raycastTarget = false;
    camera->currentZoomLevelObject = &indicator->gameObject();

    // The fade and the camera share this one Animator. The state names given to the fade must
    // match the ones played on it, or the HUD would not react to the change of view.
    Animator* anim = hud->AddComponent<Animator>();
    StateFade* fade = hud->AddComponent<StateFade>();
    fade->animator = anim;
    fade->showState = "SystemUIIn";
    fade->hideState = "SystemUIOut";
    camera->systemUIAnim = anim;
}

// Above the zoom buttons: the achievements screen, with a badge while a tier can be claimed.
void HudBuilder::BuildAchievementsButton(Scene& scene, GameObject* hud, AchievementController* achievements) {
    const Color colour{0.16f, 0.22f, 0.34f, 0.9f};
    // It has the galaxy button's x and sits 110 higher, the same step as between the zoom buttons.
    Button* button = UiFactory::MakeButton(scene, hud, "AchievementsButton", {470, -635}, {100, 100}, colour);
    Image* icon = UiFactory::Picture(scene, &button->gameObject(), "Icon", {}, {80, 80}, kGold, "trophy");
    icon->preserveAspect = true;
    icon->raycastTarget = false;
    Image* badge = UiFactory::Picture(scene, &button->gameObject(), "Badge", {40, 40}, {36, 36}, {0.9f, 0.15f, 0.15f, 1}, "circle");
    badge->raycastTarget = false;
    badge->gameObject().SetActive(false);
    // The component goes on the button, which stays active, and not on the badge, which starts
    // switched off and is the object it is given to control.
    button->gameObject().AddComponent<AchievementBadge>()->badge = &badge->gameObject();
    button->AddListener([achievements] { achievements->OpenScreen(); });
}

// On the right edge above the zoom buttons: the research screen, its countdown (or "READY") and its badge.
void HudBuilder::BuildResearchButton(Scene& scene, GameObject* hud, ResearchManager* research) {
    constexpr Color colour{0.30f, 0.22f, 0.50f, 0.95f};
    // The button spans x -520 to -270, so it keeps the same 20 from the canvas edge as the zoom
    // row does on the opposite side.
    Button* button = UiFactory::MakeButton(scene, hud, "ResearchButton", {-395, -745}, {250, 100}, colour);
    GameObject* g = &button->gameObject();
    UiFactory::Picture(scene, g, "Icon", {-85, 0}, {80, 80}, Color::White(), "research")->raycastTarget = false;
    Text* countdown = UiFactory::Label(scene, g, "Countdown", {38, 0}, {170, 80}, 40, "READY");
    Image* badge = UiFactory::Picture(scene, g, "Badge", {115, 45}, {40, 40}, {0.90f, 0.20f, 0.20f, 1}, "circle");
    badge->raycastTarget = false;
    badge->gameObject().SetActive(false);
    // ResearchManager gets the countdown and the badge directly, so no separate badge component is
    // needed as it is for the achievements.
    research->buttonCountdown = countdown;
    research->notificationIcon = &badge->gameObject();
    button->AddListener([research] { research->OpenResearchScreen(); });
}

void HudBuilder::BuildHud(Scene& scene, MainSceneParts& parts) {
    GameObject* hud = UiFactory::Fill(scene, parts.canvas, "HUD");
    hud->AddComponent<HudScale>();  // above 100 % the HUD is drawn larger
    // Stored for the builders that run later and add to the HUD or place themselves next to it.
    parts.hud = hud;
    // The bar is made first so that the counters created after it draw on top. Its centre is 960 -
    // 105 = 855, which covers y 750 to 960.
    UiFactory::Picture(scene, hud, "TopBar", {0, kHeight / 2 - kTopBarHeight / 2}, {kWidth, kTopBarHeight}, kBarColour)
        ->raycastTarget = false;

    Image* target = UiFactory::Picture(scene, hud, "TargetPicture", {-440, 855}, {150, 150}, Color::White());
    target->preserveAspect = true;
    target->raycastTarget = false;
    // No picture is assigned yet, so the image stays fully transparent to keep a plain white
    // square from showing.
    target->SetAlpha(0);
    // Both the station and its StationControls may be absent; the picture then simply stays
    // invisible.
    if (parts.station)
        if (auto* controls = parts.station->gameObject().GetComponent<StationControls>()) controls->targetPicture = target;

    Text* gold = UiFactory::Label(scene, hud, "GoldCounter", {0, 875}, {600, 100}, 72, "0");
    gold->color = kGold;
    // The counter sits on the label it writes to. It starts following the gold only further down,
    // once a ledger is known to exist.
    auto* counter = gold->gameObject().AddComponent<NumberCounterUpper>();
    counter->outputText = gold;
    Text* perMinute = UiFactory::Label(scene, hud, "PerMinuteLabel", {0, 795}, {600, 50}, 36);
    Text* gems = UiFactory::Label(scene, hud, "GemLabel", {410, 875}, {220, 80}, 48, "0");
    gems->color = kGem;
    GameObject* gainLabels = UiFactory::Node(scene, hud, "GainLabels", {0, 700}, {600, 80});

    // Slots 2 and 3 lie at x = -405 + 540 = 135 and 405. The step of 270 against a width of 255
    // leaves 15 between neighbours; slots 0 and 1 are not filled here.
    Button* upgrades = UiFactory::MakeButton(scene, hud, "UpgradesButton", BottomButton(2), kBottomButton, kButtonColour, "SHIPS", 44);
    Button* shop = UiFactory::MakeButton(scene, hud, "ShopButton", BottomButton(3), kBottomButton, kShopColour, "SHOP", 44);
    // A missing controller leaves SHIPS visible but without a listener. The view, achievements and
    // research buttons below are not created at all in that case.
    if (ShipManager* ships = parts.ships) upgrades->AddListener([ships] { ships->OpenOnNone(); });
    if (BasicCameraController* camera = parts.camera) BuildViewButtons(scene, hud, camera);
    if (AchievementController* achievements = parts.achievements) BuildAchievementsButton(scene, hud, achievements);
    if (ResearchManager* research = parts.research) BuildResearchButton(scene, hud, research);
    if (GameManager* gm = parts.gameManager) {
        shop->AddListener([gm] { gm->OpenOnShop(); });
        gm->earningText = perMinute;
    }

    if (CurrencyController* ledger = parts.currency) {
        ledger->topCurrencyAmountDiamonds = gems;
        counter->FollowGold();
        // The ledger gets a recipe and a parent, not a finished label, so it can make a new one
        // for each gain. A font size of 48 gives a label 400 wide and 72 high.
        ledger->popoffTemplate = FieldPrefabs::GainLabel(48);
        ledger->popoffParent = gainLabels;
    }
}

void HudBuilder::BuildNotification(Scene& scene, MainSceneParts& parts) {
    // The line spans y 480 to 640, which keeps it clear of the gain labels, whose lower edge is
    // 700 - 40 = 660.
    GameObject* line = UiFactory::Node(scene, parts.canvas, "Notification", {0, 560}, {1000, 160});
    NotificationDisplay* display = line->AddComponent<NotificationDisplay>();
    display->displayText = UiFactory::Label(scene, line, "Text", {}, {1000, 160}, 44);
    parts.notifications = display;
}

}  // namespace drift
