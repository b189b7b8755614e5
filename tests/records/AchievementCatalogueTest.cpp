/*
 * Checks the achievement catalogue from two sides: the data file that the game loads, and small
 * JSON texts that each break one rule. The first test guards minimum amounts and the presence of
 * named counters, so adding content does not break it. The second expects a ContentError whose
 * message holds both the file name and the path of the offending value.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/content/ContentReader.h"
#include "records/AchievementCatalogue.h"
#include "scene/SceneContent.h"

namespace drift {
namespace {

TEST(AchievementCatalogue, GameDataHasTwelveTieredAchievementsOverEightStatistics) {
    const AchievementCatalogue c = AchievementCatalogue::LoadFile(SceneContent::DefaultDataDir() + "/achievements.json");
    EXPECT_GE(c.achievements.size(), 12u);
    // A set, so several achievements on one statistic count once towards the eight.
    std::set<std::string> watched;
    for (const Achievement& a : c.achievements) {
        SCOPED_TRACE(a.id);
        EXPECT_GE(a.tierRequirements.size(), 3u);
        watched.insert(a.statID);
    }
    EXPECT_GE(watched.size(), 8u);
    // The counters the game changes are all kept.
    const std::set<std::string> kept(c.statistics.begin(), c.statistics.end());
    // These ids are looked up in the file's own statistics list, not among the watched ones, so a
    // counter may be kept without any achievement using it.
    for (const char* id : {"goldEarned", "goldSpent", "adsWatched", "vipPoints", "research", "luckyBoxes",
                           "shipsBought", "upgrades", "taps", "scans", "hurries", "outposts", "outpostUpgrades",
                           "shipsPlaced", "debris"})
        EXPECT_TRUE(kept.count(id)) << id;
}

TEST(AchievementCatalogue, BadDataNamesFileAndPath) {
    // The closing brace is left off on purpose, so a case can append another key before closing
    // the object. Each use has to add the brace itself.
    const std::string good = R"({"id":"a","format":"DO {0}","statID":"taps","tierRequirements":[1,2,3],"tierRewards":[1,2,3])";
    struct Case {
        const char* what;
        std::string json;
        const char* path;
    };
    // Every row is well-formed JSON and keeps the other rules, so the path points at a single
    // cause. The six-tier row, for example, ascends and has six rewards, which leaves the number
    // of tiers as the reason. For a repeated id the path names the second entry, index 1.
    const Case cases[] = {
        {"unknown key", R"({"statistics":["taps"],"achievements":[)" + good + R"(,"colour":1}]})", "/achievements/0"},
        {"statistic not listed", R"({"statistics":["gold"],"achievements":[)" + good + "}]}", "/achievements/0/statID"},
        {"repeated id", R"({"statistics":["taps"],"achievements":[)" + good + "}," + good + "}]}", "/achievements/1/id"},
        {"repeated statistic", R"({"statistics":["taps","taps"],"achievements":[]})", "/statistics"},
        {"rewards short", R"({"statistics":["taps"],"achievements":[{"id":"a","format":"DO {0}","statID":"taps","tierRequirements":[1,2,3],"tierRewards":[1,2]}]})", "/achievements/0/tierRewards"},
        {"not ascending", R"({"statistics":["taps"],"achievements":[{"id":"a","format":"DO {0}","statID":"taps","tierRequirements":[1,3,2],"tierRewards":[1,2,3]}]})", "/achievements/0/tierRequirements"},
        {"six tiers", R"({"statistics":["taps"],"achievements":[{"id":"a","format":"DO {0}","statID":"taps","tierRequirements":[1,2,3,4,5,6],"tierRewards":[1,2,3,4,5,6]}]})", "/achievements/0/tierRequirements"},
        {"no placeholder", R"({"statistics":["taps"],"achievements":[{"id":"a","format":"DO IT","statID":"taps","tierRequirements":[1,2,3],"tierRewards":[1,2,3]}]})", "/achievements/0/format"},
        {"text reward", R"({"statistics":["taps"],"achievements":[{"id":"a","format":"DO {0}","statID":"taps","tierRequirements":[1,2,3],"tierRewards":[1,"2",3]}]})", "/achievements/0/tierRewards"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            // The file name is just a label for messages here, since the JSON is passed in already
            // parsed.
            AchievementCatalogue::FromJson(nlohmann::json::parse(c.json), "data/achievements.json");
            // Reached when nothing was thrown. The failure is recorded without ending the loop, so
            // the remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const ContentError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("data/achievements.json"), std::string::npos) << message;
            EXPECT_NE(message.find(c.path), std::string::npos) << message;
        }
    }
}

}  // namespace
}  // namespace drift
