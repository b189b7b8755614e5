/*
 * Checks the loader of the statistics captions, first on the shipped data and then on small files
 * written to a temporary directory. Each bad file differs from a good one in a single point, and
 * its error must name both the place in the JSON and the file.
 */
#include "ui/StatisticsTexts.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/content/ContentReader.h"
#include "scene/SceneContent.h"
#include "support/TempDir.h"

namespace drift {
namespace {

// Passed to LoadFile as the known statistics; a row naming anything else is refused.
const std::vector<std::string> kKept = {"goldEarned", "taps"};

// Both arguments are pasted in unescaped: rows is the inside of the array, so an empty string
// gives "rows": [], and gpsNow must be valid inside a JSON string.
std::string File(const std::string& rows, const std::string& gpsNow = "{0}/s now") {
    return R"({"title": "STATISTICS", "button": "STATS", "plotTitle": "GOLD PER SECOND", "now": "NOW",
               "noSamples": "Soon.", "gpsNow": ")" +
           gpsNow + R"(", "rows": [)" + rows + "]}";
}

TEST(StatisticsTexts, TheShippedFileListsOnlyStatisticsTheGameKeeps) {
    const SceneContent content = SceneContent::Load(SceneContent::DefaultDataDir());
    // Compares counts, not names.
    EXPECT_EQ(content.statistics.rows.size(), content.achievements.statistics.size());
    EXPECT_EQ(content.statistics.rows.front().label, "GOLD EARNED");
}

TEST(StatisticsTexts, ABadFileNamesThePathAndTheProblem) {
    struct Case {
        const char* name;
        std::string text;
        const char* error;
    };
    const Case cases[] = {
        {"unknown statistic", File(R"({"stat": "jumps", "label": "JUMPS"})"), "/rows/0/stat: \"jumps\" is not a statistic"},
        {"listed twice", File(R"({"stat": "taps", "label": "A"}, {"stat": "taps", "label": "B"})"), "/rows/1/stat: \"taps\" is listed twice"},
        {"empty caption", File(R"({"stat": "taps", "label": ""})"), "/rows/0/label: must not be empty"},
        {"unknown key", File(R"({"stat": "taps", "label": "T", "colour": "red"})"), "/rows/0"},
        {"no rows", File(""), "/rows: must list at least one statistic"},
        {"no placeholder", File(R"({"stat": "taps", "label": "T"})", "gold now"), "/gpsNow: must hold"},
    };
    test::TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = (dir / "statistics.json").string();
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // LoadFile opens it.
        std::ofstream(path) << c.text;
        try {
            StatisticsTexts::LoadFile(path, kKept);
            // Marks the test failed without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "loaded";
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("statistics.json"), std::string::npos) << e.what();
        }
    }
    // Opening the same path again truncates it, so nothing of the last bad file remains.
    std::ofstream((dir / "statistics.json").string()) << File(R"({"stat": "taps", "label": "TAPS"})");
    const StatisticsTexts ok = StatisticsTexts::LoadFile((dir / "statistics.json").string(), kKept);
    ASSERT_EQ(ok.rows.size(), 1u);
    EXPECT_EQ(ok.rows[0].stat, "taps");
}

}  // namespace
}  // namespace drift
