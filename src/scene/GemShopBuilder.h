#pragma once
// The gem shop's part of the main scene: its screen with a row per offer under their section
// headings, the confirmation popup, the redeem-code popup (reached from the shop screen) with its
// error popup, the HUD button under the gem counter that opens the shop, and the shortcut that opens
// it for the bottom bar's SHOP button (GameManager::OpenOnShop).
namespace drift {

class GameObject;
class Scene;
struct MainSceneParts;

class GemShopBuilder {
public:
    static void Build(Scene& scene, MainSceneParts& parts);

private:
    static void BuildShopScreen(Scene& scene, MainSceneParts& parts);
    static void BuildPurchasePopup(Scene& scene, MainSceneParts& parts);
    static void BuildCodePopups(Scene& scene, MainSceneParts& parts);
    static void BuildHudButton(Scene& scene, MainSceneParts& parts);
};

}  // namespace drift
