/*
 * Reads the JSON files of the data directory into one SceneContent and checks links between them
 * before the caller gets it. Load fills a local object file by file, then CheckReferences compares
 * ids, indexes and table lengths across files; the first mismatch throws ContentError, so the
 * object is not returned. LevelZero is a later lookup in the loaded research items.
 */
#include "scene/SceneContent.h"

#include <algorithm>

#include "expeditions/EventStory.h"
#include "platform/content/ContentReader.h"

namespace drift {

namespace {
std::string Join(const std::string& dir, const std::string& file) { return dir + "/" + file; }

// Compares the whole id exactly, letter case included; an empty list gives false.
bool HasEffect(const std::vector<EffectDefinition>& effects, const std::string& key) {
    return std::any_of(effects.begin(), effects.end(), [&](const EffectDefinition& e) { return e.effectID == key; });
}

// The message gives file, place and problem, as in: data/debris.json: /debris/2/trailID: effect
// "x" is not in data/effects.json. Because it never returns, code after a call can take the tested
// condition as met.
[[noreturn]] void Broken(const std::string& file, const std::string& path, const std::string& problem) {
    throw ContentError(file + ": " + path + ": " + problem);
}
}  // namespace

std::string SceneContent::DefaultDataDir() {
#ifdef DRIFT_DATA_DIR
    return DRIFT_DATA_DIR;
#else
    // A relative path, so it depends on the working directory the program runs in.
    return "data";
#endif
}

SceneContent SceneContent::Load(const std::string& dataDir) {
    SceneContent c;
    // Set before the checks, which rebuild file names from it for their messages.
    c.dataDir = dataDir;
    c.asteroids = AsteroidTemplate::LoadFile(Join(dataDir, "asteroids.json"));
    c.sensors = SensorTierTables::LoadFile(Join(dataDir, "sensors.json"));
    c.field = FieldLayout::LoadFile(Join(dataDir, "field.json"));
    c.ships = ShipCatalogue::Load(Join(dataDir, "ships.json"));
    c.research = ResearchItem::LoadFile(Join(dataDir, "research.json"));
    c.effects = EffectDefinition::LoadFile(Join(dataDir, "effects.json"));
    c.debris = DebrisTemplate::LoadFile(Join(dataDir, "debris.json"));
    // Only the path is kept; the colours are not read here.
    c.tierColoursPath = Join(dataDir, "tierColours.json");
    c.sounds = SoundCatalogue::LoadFile(Join(dataDir, "sounds.json"));
    c.adverts = AdvertContent::LoadFile(Join(dataDir, "adverts.json"));
    c.galaxy = GalaxyTemplate::LoadFile(Join(dataDir, "galaxy.json"));
    c.saveNotices = SaveNotices::LoadFile(Join(dataDir, "saves.json"));
    c.achievements = AchievementCatalogue::LoadFile(Join(dataDir, "achievements.json"));
    c.daily = DailyRewardCatalogue::LoadFile(Join(dataDir, "daily.json"));
    c.vip = VIPContent::LoadFile(Join(dataDir, "vip.json"));
    c.offline = OfflineEarningsTexts::LoadFile(Join(dataDir, "offline.json"));
    c.augments = AugmentCatalogue::LoadFile(Join(dataDir, "augments.json"));
    c.luckyBoxes = LuckyBoxCatalogue::LoadFile(Join(dataDir, "luckyboxes.json"));
    c.gemShop = GemShopCatalogue::LoadFile(Join(dataDir, "gemshop.json"));
    c.codes = CheatCodeCatalogue::LoadFile(Join(dataDir, "codes.json"));
    c.bursts = BurstSettings::LoadFile(Join(dataDir, "bursts.json"));
    c.expeditions = EventStory::LoadFile(Join(dataDir, "expeditions.json"));
    c.boosts = BoostContent::LoadFile(Join(dataDir, "boosts.json"));
    c.tutorial = TutorialContent::LoadFile(Join(dataDir, "tutorial.json"));
    c.reminders = Notification::LoadFile(Join(dataDir, "notifications.json"));
    c.settings = ShellSettings::LoadFile(Join(dataDir, "settings.json"));
    c.options = OptionsTexts::LoadFile(Join(dataDir, "options.json"));
    // Takes the statistics list from the achievements, so that file has to be loaded first.
    c.statistics = StatisticsTexts::LoadFile(Join(dataDir, "statistics.json"), c.achievements.statistics);
    c.CheckReferences();
    return c;
}

// The first item of the type wins; fallback is returned when research holds none.
double SceneContent::LevelZero(ResearchType type, double fallback) const {
    for (const ResearchItem& item : research)
        if (item.researchType == type) return item.GetMagnitudeAtLevel(0);
    return fallback;
}

void SceneContent::CheckReferences() const {
    const std::string asteroidsFile = Join(dataDir, "asteroids.json");
    const std::string debrisFile = Join(dataDir, "debris.json");
    const std::string effectsFile = Join(dataDir, "effects.json");
    for (size_t i = 0; i < asteroids.size(); ++i) {
        const AsteroidTemplate& t = asteroids[i];
        const std::string at = "/templates/" + std::to_string(i);
        // With 4 debris kinds, index 3 passes and 4 throws. Casting the size to int keeps the
        // comparison signed, so a negative index passes here instead of turning into a huge
        // unsigned value.
        if (t.debrisIndex >= int(debris.size()))
            Broken(asteroidsFile, at + "/debrisIndex",
                   "debris kind " + std::to_string(t.debrisIndex) + " is not in " + debrisFile + " (" +
                       std::to_string(debris.size()) + " kinds)");
        if (!HasEffect(effects, t.rockID))
            Broken(asteroidsFile, at + "/rockID", "effect \"" + t.rockID + "\" is not in " + effectsFile);
    }
    for (size_t i = 0; i < debris.size(); ++i) {
        const std::string at = "/debris/" + std::to_string(i);
        if (!HasEffect(effects, debris[i].trailID))
            Broken(debrisFile, at + "/trailID", "effect \"" + debris[i].trailID + "\" is not in " + effectsFile);
        if (!HasEffect(effects, debris[i].burstID))
            Broken(debrisFile, at + "/burstID", "effect \"" + debris[i].burstID + "\" is not in " + effectsFile);
    }
    // Each sensor research level opens the ring of that tier: the table must reach the last ring.
    const std::string researchFile = Join(dataDir, "research.json");
    // The longer table counts: with 5 new and 6 old tiers rings is 6, so a sensor research item
    // with 5 rows throws and one with 6 or more passes. With no SensorRange item there is nothing
    // to compare.
    const size_t rings = std::max(sensors.newTiers.size(), sensors.oldTiers.size());
    for (size_t i = 0; i < research.size(); ++i)
        if (research[i].researchType == ResearchType::SensorRange && research[i].tiers.size() < rings)
            Broken(researchFile, "/items/" + std::to_string(i) + "/tiers",
                   std::to_string(research[i].tiers.size()) + " rows do not reach the " + std::to_string(rings) +
                       " sensor rings of " + Join(dataDir, "sensors.json"));
    // These two ids are written out here rather than taken from a data entry, so renaming either
    // effect in effects.json needs the same change here. The path names the whole list because
    // there is no single entry to point at.
    if (!HasEffect(effects, "sparkleBurst"))
        Broken(effectsFile, "/effects", "needs the \"sparkleBurst\" effect of the double-income bonus");
    if (!HasEffect(effects, "sparkleTrail"))
        Broken(effectsFile, "/effects", "needs the \"sparkleTrail\" effect of the UFO");
}

}  // namespace drift
