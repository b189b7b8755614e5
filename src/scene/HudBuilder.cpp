#include "scene/HudBuilder.h"

#include "ui/BasicCameraController.h"

#include "core/CurrencyController.h"
#include "field/GameManager.h"
#include "field/MiningStation.h"
#include "fleet/ResearchManager.h"
#include "fleet/ShipManager.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "rewards/NumberCounterUpper.h"
#include "scene/FieldPrefabs.h"
#include "scene/MainSceneParts.h"
#include "scene/StationControls.h"
#include "scene/UiFactory.h"
#include "ui/NotificationDisplay.h"

namespace drift {

namespace {
constexpr Color kBarColour{0.06f, 0.08f, 0.13f, 0.8f};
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

// The camera's zoom buttons and the galaxy view, down the right edge above the bottom bar.
void HudBuilder::BuildViewButtons(Scene& scene, GameObject* hud, BasicCameraController* camera) {
    const Color colour{0.16f, 0.22f, 0.34f, 0.9f};
    Button* closer = UiFactory::MakeButton(scene, hud, "ZoomCloserButton", {470, -330}, {110, 110}, colour, "+", 60);
    Button* wider = UiFactory::MakeButton(scene, hud, "ZoomWiderButton", {470, -450}, {110, 110}, colour, "-", 60);
    Button* galaxy = UiFactory::MakeButton(scene, hud, "GalaxyButton", {470, -570}, {110, 110}, colour, "G", 48);
    // PressZoom(true) enlarges the view's size, showing more of the field.
    closer->AddListener([camera] { camera->PressZoom(false); });
    wider->AddListener([camera] { camera->PressZoom(true); });
    galaxy->AddListener([camera] {
        if (camera->currentView == CurrentView::System) camera->ZoomOutToGalaxyView();
        else if (camera->currentView == CurrentView::Galaxy) camera->ZoomInToSystemView();
    });
}

// On the right edge above the zoom buttons: the research screen, its countdown (or "READY") and its badge.
void HudBuilder::BuildResearchButton(Scene& scene, GameObject* hud, ResearchManager* research) {
    constexpr Color colour{0.30f, 0.22f, 0.50f, 0.95f};
    Button* button = UiFactory::MakeButton(scene, hud, "ResearchButton", {400, -200}, {250, 110}, colour);
    GameObject* g = &button->gameObject();
    UiFactory::Picture(scene, g, "Icon", {-85, 0}, {80, 80}, Color::White(), "research")->raycastTarget = false;
    Text* countdown = UiFactory::Label(scene, g, "Countdown", {38, 0}, {170, 80}, 40, "READY");
    Image* badge = UiFactory::Picture(scene, g, "Badge", {115, 45}, {40, 40}, {0.90f, 0.20f, 0.20f, 1}, "circle");
    badge->raycastTarget = false;
    badge->gameObject().SetActive(false);
    research->buttonCountdown = countdown;
    research->notificationIcon = &badge->gameObject();
    button->AddListener([research] { research->OpenResearchScreen(); });
}

void HudBuilder::BuildHud(Scene& scene, MainSceneParts& parts) {
    GameObject* hud = UiFactory::Fill(scene, parts.canvas, "HUD");
    parts.hud = hud;
    UiFactory::Picture(scene, hud, "TopBar", {0, 830}, {kWidth, 260}, kBarColour)->raycastTarget = false;

    Image* target = UiFactory::Picture(scene, hud, "TargetPicture", {-440, 840}, {160, 160}, Color::White());
    target->preserveAspect = true;
    target->raycastTarget = false;
    target->SetAlpha(0);
    if (parts.station)
        if (auto* controls = parts.station->gameObject().GetComponent<StationControls>()) controls->targetPicture = target;

    Text* gold = UiFactory::Label(scene, hud, "GoldCounter", {0, 860}, {600, 100}, 72, "0");
    gold->color = kGold;
    auto* counter = gold->gameObject().AddComponent<NumberCounterUpper>();
    counter->outputText = gold;
    Text* perMinute = UiFactory::Label(scene, hud, "PerMinuteLabel", {0, 785}, {600, 50}, 36);
    Text* gems = UiFactory::Label(scene, hud, "GemLabel", {410, 860}, {220, 80}, 48, "0");
    gems->color = kGem;
    GameObject* gainLabels = UiFactory::Node(scene, hud, "GainLabels", {0, 700}, {600, 80});

    Button* upgrades = UiFactory::MakeButton(scene, hud, "UpgradesButton", {-270, -860}, {480, 140}, kButtonColour, "SHIPS", 52);
    Button* shop = UiFactory::MakeButton(scene, hud, "ShopButton", {270, -860}, {480, 140}, kShopColour, "SHOP", 52);
    if (ShipManager* ships = parts.ships) upgrades->AddListener([ships] { ships->OpenOnNone(); });
    if (BasicCameraController* camera = parts.camera) BuildViewButtons(scene, hud, camera);
    if (ResearchManager* research = parts.research) BuildResearchButton(scene, hud, research);
    if (GameManager* gm = parts.gameManager) {
        shop->AddListener([gm] { gm->OpenOnShop(); });
        gm->earningText = perMinute;
    }

    if (CurrencyController* ledger = parts.currency) {
        ledger->topCurrencyAmountDiamonds = gems;
        counter->FollowGold();
        ledger->popoffTemplate = FieldPrefabs::GainLabel(48);
        ledger->popoffParent = gainLabels;
    }
}

void HudBuilder::BuildNotification(Scene& scene, MainSceneParts& parts) {
    GameObject* line = UiFactory::Node(scene, parts.canvas, "Notification", {0, 560}, {1000, 160});
    NotificationDisplay* display = line->AddComponent<NotificationDisplay>();
    display->displayText = UiFactory::Label(scene, line, "Text", {}, {1000, 160}, 44);
    parts.notifications = display;
}

}  // namespace drift
