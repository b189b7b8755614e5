#include "scene/MainScene.h"

#include "core/DontDestroyDataHolder.h"
#include "core/SaveManager.h"
#include "platform/services/Services.h"
#include "scene/AdvertsBuilder.h"
#include "scene/AugmentsBuilder.h"
#include "scene/BurstsBuilder.h"
#include "scene/ExpeditionsBuilder.h"
#include "scene/BoostsBuilder.h"
#include "scene/FieldBuilder.h"
#include "scene/GalaxyBuilder.h"
#include "scene/HudBuilder.h"
#include "scene/HudEdges.h"
#include "scene/LuckyBoxBuilder.h"
#include "scene/MainSceneParts.h"
#include "scene/ManagersBuilder.h"
#include "scene/NotificationsBuilder.h"
#include "scene/OfflineEarningsBuilder.h"
#include "scene/OptionsBuilder.h"
#include "scene/ReadabilityBuilder.h"
#include "scene/PanelsBuilder.h"
#include "scene/RewardsCalendarBuilder.h"
#include "scene/SceneContent.h"
#include "scene/ScreensBuilder.h"
#include "scene/TutorialBuilder.h"
#include "scene/StatisticsBuilder.h"
#include "scene/TutorialPresenterBuilder.h"
#include "scene/TutorialViewBuilder.h"
#include "scene/VIPBuilder.h"
#include "ui/NumberNotation.h"

namespace drift {

namespace {

// First in scene order, so its Start (the load) runs before the other managers' Start in the first
// frame: they see their loaded or default state there.
void BuildSaveManager(Scene& scene, const SceneContent& content) {
    scene.CreateObject("SaveManager")->AddComponent<SaveManager>()->notices = content.saveNotices;
}

void BuildPersistentHolder(Scene& scene) {
    scene.CreateObject("DontDestroyDataHolder")->AddComponent<DontDestroyDataHolder>();
}

}  // namespace

void BuildMainScene(Scene& scene, const std::string& dataDir) {
    const SceneContent content = SceneContent::Load(dataDir);
    MainSceneParts parts;
    scene.Build([&] {
        NumberNotation::ApplyPreference(scene);  // before any amount is formatted
        BuildSaveManager(scene, content);
        BuildPersistentHolder(scene);
        ManagersBuilder::Build(scene, content, parts);
        FieldBuilder::Build(scene, content, parts);
        HudBuilder::BuildCanvas(scene, parts);
        HudBuilder::BuildHud(scene, parts);
        ScreensBuilder::Build(scene, parts);
        RewardsCalendarBuilder::Build(scene, content, parts);
        VIPBuilder::Build(scene, parts);
        OfflineEarningsBuilder::Build(scene, content, parts);
        GalaxyBuilder::Build(scene, content, parts);
        PanelsBuilder::Build(scene, parts);
        AugmentsBuilder::Build(scene, parts);
        ExpeditionsBuilder::Build(scene, content, parts);
        HudBuilder::BuildNotification(scene, parts);
        NotificationsBuilder::Build(scene, content, parts);
        LuckyBoxBuilder::Build(scene, content.luckyBoxes, parts);
        // Over the screens and the HUD; only the bursts fly over it.
        TutorialViewBuilder::Build(scene, parts);
        BurstsBuilder::Build(scene, content, parts);
        BoostsBuilder::Build(scene, content, parts);
        OptionsBuilder::Build(scene, content, parts);
        ReadabilityBuilder::Build(scene, parts);
        StatisticsBuilder::Build(scene, content, parts);
        // Over the game, under the adverts' canvas (the last root).
        OptionsBuilder::BuildSplash(scene, content);
        AdvertsBuilder::Build(scene, content, parts);
        HudEdges::Pin(parts.hud);  // after every builder's HUD elements
        TutorialBuilder::Build(scene, content.tutorial);  // last: it marks what the others built
        TutorialPresenterBuilder::Build(scene, content.tutorial);
    });
}

void BuildMainScene(Scene& scene) {
    const std::string& chosen = scene.services().settings.contentDir;
    BuildMainScene(scene, chosen.empty() ? SceneContent::DefaultDataDir() : chosen);
}

}  // namespace drift
