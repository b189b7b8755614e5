/*
 * Creates the root object that carries the configured reminders, then hangs two hidden marks on
 * the HUD's upgrade button and hands them to a component on that button. The HUD must already
 * stand in parts.hud; without it, or without the button, only the reminders exist.
 */
#include "scene/NotificationsBuilder.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/widgets/Image.h"
#include "scene/HudBuilder.h"
#include "scene/MainSceneParts.h"
#include "scene/SceneContent.h"
#include "scene/UiFactory.h"
#include "ui/IngameNotifications.h"
#include "ui/NotificationController.h"

namespace drift {

namespace {
constexpr Color kBadge{0.9f, 0.15f, 0.15f, 1};
constexpr Color kHighlight{1.0f, 0.85f, 0.30f, 1};
}  // namespace

void NotificationsBuilder::Build(Scene& scene, const SceneContent& content, MainSceneParts& parts) {
    GameObject* root = scene.CreateObject("NotificationController");
    // Hears a pause before the save frame, whose "Saving!" stays the pause's last log line.
    root->SetAsFirstSibling();
    root->AddComponent<NotificationController>()->notifications = content.reminders;

    GameObject* button = parts.hud ? parts.hud->Find("UpgradesButton") : nullptr;
    if (!button) return;
    const Vec2 size = HudBuilder::kBottomButton;
    // The bar's centre lies 6 above the button's foot, so with a height of 8 it covers 2 to 10
    // above that edge.
    Image* highlight = UiFactory::Picture(scene, button, "Highlight", {0, -size.y / 2 + 6}, {size.x - 20, 8}, kHighlight);
    Image* badge = UiFactory::Picture(scene, button, "Badge", {size.x / 2 - 22, size.y / 2 - 22}, {36, 36}, kBadge, "circle");
    // Both marks lie over the button, so they must let taps through to it.
    for (Image* mark : {highlight, badge}) {
        mark->raycastTarget = false;
        mark->gameObject().SetActive(false);
    }
    auto* badges = button->AddComponent<IngameNotifications>();
    badges->shipUpgradeNotification = &badge->gameObject();
    badges->shipSpecificHighlight = &highlight->gameObject();
}

}  // namespace drift
