/*
 * Builds the VIP window and the HUD button that opens it, then hands their parts to the scene's
 * VIPManager. The manager must already exist, along with the HUD and screens parents. The window
 * is assembled first and hidden, the button follows, and SetupSlots runs last, when the manager's
 * references are filled in.
 */
#include "scene/VIPBuilder.h"

#include "platform/engine/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/Toggle.h"
#include "rewards/VIPManager.h"
#include "rewards/VIPSlotPrefab.h"
#include "scene/HudBuilder.h"
#include "scene/MainSceneParts.h"
#include "scene/UiFactory.h"
#include "ui/UIScreen.h"

namespace drift {

namespace {
constexpr Color kVipGold{1.0f, 0.82f, 0.30f, 1};
constexpr Color kButtonColour{0.30f, 0.20f, 0.42f, 0.92f};
// The canvas's top edge measured from its centre; the window's rows are placed downward from here.
constexpr float kTop = HudBuilder::kHeight / 2;
}  // namespace

void VIPBuilder::Build(Scene& scene, MainSceneParts& parts) {
    VIPManager* vip = scene.FindObjectOfType<VIPManager>();
    // Checked before anything is created, so a scene lacking one of these gets neither the window
    // nor a button that would open nothing.
    if (!vip || !parts.hud || !parts.screens) return;

    UIScreen* screen = UiFactory::Fill(scene, parts.screens, "VIPScreen")->AddComponent<UIScreen>();
    UiFactory::ScreenFrame(scene, screen, "VIP");
    GameObject* root = &screen->gameObject();
    GameObject* points = UiFactory::Node(scene, root, "Points", {0, kTop - 220}, {1040, 110});
    points->AddComponent<Image>()->color = {0.13f, 0.12f, 0.22f, 0.95f};
    UiFactory::Label(scene, points, "Caption", {-260, 0}, {480, 90}, 40, "VIP POINTS");
    Text* balance = UiFactory::Label(scene, points, "Balance", {60, 0}, {300, 90}, 56, "0");
    balance->color = kVipGold;
    GameObject* toggleNode = UiFactory::Node(scene, points, "NotifyToggle", {350, 0}, {80, 80});
    // The toggle needs a graphic to receive taps, so this image is clear but remains a raycast
    // target.
    Image* hitArea = toggleNode->AddComponent<Image>();  // what a finger hits; the switch draws itself
    hitArea->color = Color::Clear();
    Toggle* toggle = toggleNode->AddComponent<Toggle>();
    toggle->targetGraphic = hitArea;
    // Set before the listener is attached below, so the starting state doesn't itself call
    // ToggleNotifications.
    toggle->isOn = true;
    // Spans x = 395 to 515, between the toggle's right edge at 390 and the strip's at 520.
    UiFactory::Label(scene, points, "ToggleLabel", {455, 0}, {120, 90}, 28, "BADGE");
    UiFactory::Label(scene, root, "Hint", {0, kTop - 310}, {1000, 60}, 32,
                     "Every advert watched to its end gives 20 VIP points");

    const float listTop = kTop - 350;
    // The distance from listTop down to 20 above the canvas's bottom edge. For a height of 1920,
    // listTop is 610 and listHeight is 610 + 960 - 20 = 1550.
    const float listHeight = listTop + HudBuilder::kHeight / 2 - 20;
    // Nodes are placed by their centre, hence half the height below listTop: 610 - 775 = -165 in
    // the same example, which spans 610 to -940.
    GameObject* scroll = UiFactory::Node(scene, root, "Scroll", {0, listTop - listHeight / 2}, {HudBuilder::kWidth, listHeight});
    ScrollView* view = scroll->AddComponent<ScrollView>();
    GameObject* list = VIPSlotPrefab::BuildList(scene, scroll);
    view->content = list;
    root->SetActive(false);

    // Under the trophy, touching it: 10 pixels lower than the column's step, so that the first ring's
    // make-up panel (which reaches down to y = -482 at the right edge on some fields) stays clear.
    Button* button = UiFactory::MakeButton(scene, parts.hud, "VIPButton", {470, -535}, {100, 100}, kButtonColour);
    Image* star = UiFactory::Picture(scene, &button->gameObject(), "Icon", {0, 8}, {84, 84}, {0.55f, 0.40f, 0.12f, 1}, "star");
    star->raycastTarget = false;
    Text* caption = UiFactory::Label(scene, &button->gameObject(), "Label", {0, 0}, {100, 60}, 38, "VIP");
    caption->color = kVipGold;
    // Centred at (40, 40) on a button whose corner is at (50, 50), the 36-wide dot overhangs the
    // corner by 8.
    Image* badge = UiFactory::Picture(scene, &button->gameObject(), "Badge", {40, 40}, {36, 36}, {0.9f, 0.15f, 0.15f, 1}, "circle");
    badge->raycastTarget = false;
    // Starts hidden; the manager receives the object as notificationIcon below.
    badge->gameObject().SetActive(false);

    vip->slotTemplate = VIPSlotPrefab::Recipe();
    vip->slotListParent = list;
    vip->screen = screen;
    vip->currentVIPText = balance;
    vip->notificationIcon = &badge->gameObject();
    vip->notificationToggle = toggle;
    // The listeners hold a bare manager pointer, so the manager has to outlive the toggle and the
    // button.
    toggle->AddListener([vip](bool on) { vip->ToggleNotifications(on); });
    // Opening an open window is a no-op: a double tap opens it once.
    button->AddListener([vip] { vip->OpenScreen(); });
    // Keep this after the assignments above: the slot template and the list parent must be set by
    // then.
    vip->SetupSlots();
}

}  // namespace drift
