#pragma once
// What the main scene's builders hand each other: the managers and the roots they hang their parts
// under. Filled in build order (managers, field, interface).
namespace drift {

class AchievementController;
class BasicCameraController;
class CheatCodes;
class CurrencyController;
class EpicUpgradeController;
class GameManager;
class GameObject;
class MiningStation;
class NotificationDisplay;
class ResearchManager;
class ScannerSweep;
class ShipManager;
class UIManager;

struct MainSceneParts {
    GameManager* gameManager = nullptr;
    CurrencyController* currency = nullptr;
    ShipManager* ships = nullptr;
    AchievementController* achievements = nullptr;
    ResearchManager* research = nullptr;
    EpicUpgradeController* gemShop = nullptr;
    CheatCodes* codes = nullptr;
    MiningStation* station = nullptr;
    ScannerSweep* scanner = nullptr;
    UIManager* ui = nullptr;
    BasicCameraController* camera = nullptr;
    NotificationDisplay* notifications = nullptr;
    GameObject* field = nullptr;        // world objects
    GameObject* worldCanvas = nullptr;  // world-space interface
    GameObject* canvas = nullptr;       // screen-space interface, 1080x1920 reference pixels
    GameObject* hud = nullptr;
    GameObject* screens = nullptr;
};

}  // namespace drift
