/*
 * Creates the managers, each on a root object of its own, and fills them with the loaded content
 * before any of them wakes. The order of the calls is the scene order and with it the load order,
 * so moving a line can change what a manager finds when it loads. Pointers that other builders
 * need go into parts; the remaining managers are reached by object name or through their
 * Instance().
 */
#include "scene/ManagersBuilder.h"

#include "core/ColourHelper.h"
#include "core/CurrencyController.h"
#include "field/DebrisManager.h"
#include "field/EffectManager.h"
#include "field/GameManager.h"
#include "fleet/ResearchManager.h"
#include "fleet/ShipManager.h"
#include "platform/engine/GameObject.h"
#include "records/AchievementController.h"
#include "records/IncomeHistory.h"
#include "records/StatTracker.h"
#include "rewards/AdHub.h"
#include "rewards/AdPlacement.h"
#include "rewards/AnalyticsManager.h"
#include "rewards/AugmentManager.h"
#include "rewards/CheatCodes.h"
#include "rewards/CoinBurster.h"
#include "rewards/EpicUpgradeController.h"
#include "rewards/LuckyBoxManager.h"
#include "rewards/VIPManager.h"
#include "scene/MainSceneParts.h"
#include "scene/SceneContent.h"
#include "tutorial/TutorialManager.h"
#include "ui/AudioManager.h"

namespace drift {

namespace {
// The name becomes the object's name in the scene, where Find can look it up. The pointer is
// returned so the caller can fill the manager in the same statement.
template <typename T>
T* Manager(Scene& scene, const char* name) {
    return scene.CreateObject(name)->AddComponent<T>();
}
}  // namespace

// Runs inside the scene's build step, ahead of the field and the interface, which rely on the
// pointers it leaves in parts.
void ManagersBuilder::Build(Scene& scene, const SceneContent& content, MainSceneParts& parts) {
    Manager<AudioManager>(scene, "AudioManager")->UseCatalogue(content.sounds);
    // Gets a path where most others get loaded data: the colours are read from their file by the
    // helper itself.
    Manager<ColourHelper>(scene, "ColourHelper")->LoadColoursFile(content.tierColoursPath);
    Manager<EffectManager>(scene, "EffectManager")->allEffects = content.effects;
    DebrisManager* debris = Manager<DebrisManager>(scene, "DebrisManager");
    debris->debrisTemplates = content.debris;
    parts.currency = Manager<CurrencyController>(scene, "CurrencyController");
    // Takes its ids from the same achievement content that fills the achievement controller below.
    Manager<StatTracker>(scene, "StatTracker")->ids = content.achievements.statistics;
    Manager<IncomeHistory>(scene, "IncomeHistory");
    parts.achievements = Manager<AchievementController>(scene, "AchievementController");
    parts.achievements->achievements = content.achievements.achievements;
    Manager<TutorialManager>(scene, "TutorialManager")->allStages = content.tutorial.stages;
    Manager<AnalyticsManager>(scene, "AnalyticsManager");
    // The augment stock before the lucky boxes: the boxes' load adds to the stock the augment load sets.
    AugmentManager* augments = Manager<AugmentManager>(scene, "AugmentManager");
    augments->allAugments = content.augments.augments;
    // LuckyBoxBuilder searches for exactly this object name; under another one it would build no
    // box view.
    LuckyBoxManager* boxes = Manager<LuckyBoxManager>(scene, "LuckyBoxManager");
    boxes->boxTemplates = content.luckyBoxes.boxes;
    boxes->revealDelay = content.luckyBoxes.revealDelay;
    boxes->augmentManager = augments;
    Manager<VIPManager>(scene, "VIPManager")->SetTemplates(content.vip.categories);
    Manager<CoinBurster>(scene, "CoinBurster");
    parts.gemShop = Manager<EpicUpgradeController>(scene, "EpicUpgradeController");
    parts.gemShop->epicUpgrades = content.gemShop.offers;
    parts.gemShop->boxPos = content.gemShop.boxPos;
    parts.codes = Manager<CheatCodes>(scene, "CheatCodes");
    parts.codes->cheatCodes = content.codes.codes;
    parts.codes->errorMessages = content.codes.errorMessages;

    parts.ships = Manager<ShipManager>(scene, "ShipManager");
    parts.ships->shipTemplates = content.ships.ships;
    parts.ships->levelBoundaries = content.ships.boundaries;

    GameManager* gm = Manager<GameManager>(scene, "GameManager");
    // Both ring lists are handed over, and useOldSensorTiers decides which one is used, as
    // LateField does when it grows the field.
    gm->sensorTiers = content.sensors.oldTiers;
    gm->newSensorTiers = content.sensors.newTiers;
    gm->asteroidTemplates = content.asteroids;
    // A new game raises no research events: the field starts on the level-0 magnitudes.
    gm->cargoCapacity = content.LevelZero(ResearchType::CargoCap, gm->cargoCapacity);
    gm->cargoSpeed = content.LevelZero(ResearchType::CargoSpeed, gm->cargoSpeed);
    // Stored for the later builders, which get the game manager with its templates and starting
    // magnitudes already set.
    parts.gameManager = gm;

    // After the game manager: it loads first, and the research load's events reach its outposts.
    parts.research = Manager<ResearchManager>(scene, "ResearchManager");
    // The levels reached are kept on the manager's items, where LateField::Research sets them too.
    parts.research->researchItems = content.research;
    // The advert hurry goes through the advert front's three-step contract.
    parts.research->advertReady = &AdHub::Ready;
    // Only the functions' addresses are stored, so no advert is asked for while the scene is being
    // built.
    parts.research->offerAdvert = &AdPlacement::Offer;
}

}  // namespace drift
