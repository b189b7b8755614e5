#pragma once
// The reminders and the ship-upgrade badges:
//   NotificationController (root)           the reminders of data/notifications.json
//   Canvas/HUD/UpgradesButton/Badge         red mark while a ship unlock or next-boundary upgrade is affordable
//   Canvas/HUD/UpgradesButton/Highlight     gold bar along the button's foot, shown with the badge
namespace drift {

class Scene;
struct MainSceneParts;
struct SceneContent;

class NotificationsBuilder {
public:
    static void Build(Scene& scene, const SceneContent& content, MainSceneParts& parts);
};

}  // namespace drift
