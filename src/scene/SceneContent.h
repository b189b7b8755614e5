#pragma once
// Everything the main scene reads from the data folder, loaded and cross-checked before any object is
// built: a bad file or a reference to something another file does not define (an asteroid's debris
// kind or rock effect, a debris kind's effects) throws ContentError naming the file, path and problem.
#include <string>
#include <vector>

#include "boosts/BoostContent.h"
#include "tutorial/TutorialContent.h"
#include "core/Notification.h"
#include "core/SaveNotices.h"
#include "expeditions/EventStage.h"
#include "field/AsteroidTemplate.h"
#include "field/DebrisTemplate.h"
#include "field/EffectDefinition.h"
#include "field/SensorTierTables.h"
#include "fleet/ResearchItem.h"
#include "fleet/ShipCatalogue.h"
#include "rewards/AdvertContent.h"
#include "rewards/OfflineEarningsTexts.h"
#include "rewards/VIPContent.h"
#include "rewards/DailyRewardCatalogue.h"
#include "rewards/AugmentCatalogue.h"
#include "rewards/LuckyBoxCatalogue.h"
#include "rewards/CheatCodeCatalogue.h"
#include "rewards/GemShopCatalogue.h"
#include "rewards/BurstSettings.h"
#include "records/AchievementCatalogue.h"
#include "scene/FieldLayout.h"
#include "ui/GalaxyTemplate.h"
#include "ui/OptionsTexts.h"
#include "ui/StatisticsTexts.h"
#include "ui/ShellSettings.h"
#include "ui/SoundCatalogue.h"

namespace drift {

struct SceneContent {
    std::string dataDir;
    std::vector<AsteroidTemplate> asteroids;
    SensorTierTables sensors;
    FieldLayout field;
    ShipCatalogue ships;
    std::vector<ResearchItem> research;
    std::vector<EffectDefinition> effects;
    std::vector<DebrisTemplate> debris;
    std::string tierColoursPath;
    SoundCatalogue sounds;
    AdvertContent adverts;
    GalaxyTemplate galaxy;
    SaveNotices saveNotices;
    AchievementCatalogue achievements;
    DailyRewardCatalogue daily;
    VIPContent vip;
    OfflineEarningsTexts offline;
    AugmentCatalogue augments;
    LuckyBoxCatalogue luckyBoxes;
    GemShopCatalogue gemShop;
    CheatCodeCatalogue codes;
    BurstSettings bursts;
    std::vector<EventStage> expeditions;
    BoostContent boosts;
    TutorialContent tutorial;
    std::vector<Notification> reminders;
    ShellSettings settings;
    OptionsTexts options;
    StatisticsTexts statistics;

    static SceneContent Load(const std::string& dataDir);
    // The data folder of this build.
    static std::string DefaultDataDir();

    // Throws ContentError on a reference between files that does not resolve.
    void CheckReferences() const;
    // What the field runs on before any research: the level-0 magnitude of the first item of that
    // type, or fallback when the list has none.
    double LevelZero(ResearchType type, double fallback) const;
};

}  // namespace drift
