/*
 * Reads burst settings from JSON, once from the game's own file and once from small bad documents.
 * The first test checks that the file covers the currencies below and has a usable flight curve,
 * the second that a refusal says where the problem is.
 */
#include "rewards/BurstSettings.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/content/ContentReader.h"

namespace drift {
namespace {

TEST(BurstSettings, TheGameFileHasATemplateForEveryCurrencyItPays) {
    const BurstSettings s = BurstSettings::LoadFile(std::string(DRIFT_DATA_DIR) + "/bursts.json");
    EXPECT_EQ(s.speed, 0.5f);
    // A currency without a template would be paid at once, with no pictures flying.
    bool gold = false, gems = false, vault = false;
    for (const BlastTemplate& t : s.templates) {
        gold |= t.currencyType == CurrencyType::Gold;
        gems |= t.currencyType == CurrencyType::Diamonds;
        vault |= t.currencyType == CurrencyType::Vault;
        EXPECT_FALSE(t.targetPath.empty());
    }
    EXPECT_TRUE(gold && gems && vault);
    // The curve has to run from 0 to 1, so that a flight begins at its origin and ends on its
    // target.
    EXPECT_NEAR(s.curve.Evaluate(0), 0, 1e-6);
    EXPECT_NEAR(s.curve.Evaluate(1), 1, 1e-6);
}

TEST(BurstSettings, BadContentNamesTheFileThePathAndTheProblem) {
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {R"({"templates": [{"currency": "Rubies"}]})", "data/bursts.json: /templates/0/currency: unknown currency \"Rubies\""},
        {R"({"templates": [{"currency": "Gold", "colour": 3}]})", "data/bursts.json: /templates/0/colour"},
        {R"({"templates": [{"currency": "Gold", "space": "Sky"}]})", "data/bursts.json: /templates/0/space"},
        {R"({"templates": [{"currency": "Gold", "pictureSize": 0}]})", "/templates/0/pictureSize: must be above 0"},
        {R"({"templates": [], "speed": 0})", "data/bursts.json: /speed: must be above 0"},
        {R"({"templates": [], "minDist": 3, "maxDist": 2})", "/maxDist: must be at least minDist"},
        {R"({"templates": [], "curve": [{"time": 1, "value": 0}, {"time": 0.5, "value": 1}]})", "/curve/1/time: keys must rise"},
        {R"({"templates": [], "sparkle": true})", "sparkle"},
        {R"({"speed": 1})", "templates"},
        {R"({"templates": [{"currency": "Gold", "trail": ["#FFFFFF"]}]})", "/templates/0/trail: expected two colours"},
        {R"({"templates": [{"currency": "Gold", "trail": ["#FFFFFF", "gold"]}]})", "/templates/0/trail: expected colours"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            BurstSettings::ReadAll(nlohmann::json::parse(c.text), "data/bursts.json");
            // Reached only when ReadAll did not throw; without it an accepted row would pass
            // unnoticed.
            ADD_FAILURE() << "accepted";
        } catch (const ContentError& e) {
            // Looks for a part of the message, so a row may leave out the file name or give just
            // the key at fault.
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace drift
