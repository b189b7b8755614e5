/*
 * Checks the daily reward calendar from two sides. The shipped daily.json is loaded and its titles
 * and amounts are checked as a whole, then small JSON texts, each broken in one place, go through
 * FromJson, which must throw a ContentError naming the file and the place. The last test fills a
 * title on a bare item, with no file at all.
 */
#include "rewards/DailyRewardCatalogue.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/content/ContentReader.h"
#include "scene/SceneContent.h"

namespace drift {
namespace {

TEST(DailyRewardCatalogue, GameCalendarHasAWeekOfRewardsThatRise) {
    const DailyRewardCatalogue c = DailyRewardCatalogue::LoadFile(SceneContent::DefaultDataDir() + "/daily.json");
    ASSERT_GE(c.days.size(), 7u);
    // Each kind of grant is worth more on a later day than on any earlier one.
    std::map<DailyRewardGrant::Kind, double> best;
    for (size_t i = 0; i < c.days.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(c.days[i].Title().empty());
        EXPECT_EQ(c.days[i].Title().find("{0}"), std::string::npos);
        for (const DailyRewardGrant& g : c.days[i].grants) {
            // The count comes before operator[], which would insert 0 for a new kind. A kind's
            // first amount is therefore accepted whatever it is, and two grants of one kind within
            // a day must rise too.
            if (best.count(g.kind)) {
                EXPECT_GT(g.amount, best[g.kind]) << g.Describe();
            }
            best[g.kind] = g.amount;
        }
    }
    EXPECT_EQ(best.size(), 3u);  // gems, hours of gold and boxes all appear
}

TEST(DailyRewardCatalogue, BadDataNamesFileAndPath) {
    struct Case {
        const char* what;
        const char* json;
        const char* path;
    };
    // The path is looked for anywhere in the message, so an error at "/days/0/title" would also
    // satisfy a case that expects "/days/0".
    const Case cases[] = {
        {"no days", R"({"days":[]})", "/days"},
        {"unknown key", R"({"days":[{"title":"A","description":"","grants":[{"gems":1}],"colour":1}]})", "/days/0"},
        {"format without {0}", R"({"days":[{"title":"A","titleFormat":"2","description":"","grants":[{"gems":1}]}]})",
         "/days/0/title"},
        {"no grants", R"({"days":[{"title":"A","description":"","grants":[]}]})", "/days/0/grants"},
        {"two keys in a grant", R"({"days":[{"title":"A","description":"","grants":[{"gems":1,"luckyBox":2}]}]})",
         "/days/0/grants/0"},
        {"unknown grant", R"({"days":[{"title":"A","description":"","grants":[{"ships":1}]}]})", "/days/0/grants/0"},
        {"no gems", R"({"days":[{"title":"A","description":"","grants":[{"gems":0}]}]})", "/days/0/grants/0/gems"},
        {"box tier", R"({"days":[{"title":"A","description":"","grants":[{"luckyBox":5}]}]})", "/days/0/grants/0/luckyBox"},
        {"empty title", R"({"days":[{"title":"","description":"","grants":[{"gems":1}]}]})", "/days/0/title"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            DailyRewardCatalogue::FromJson(nlohmann::json::parse(c.json), "data/daily.json");
            ADD_FAILURE() << "accepted";
        } catch (const ContentError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("data/daily.json"), std::string::npos) << message;
            EXPECT_NE(message.find(c.path), std::string::npos) << message;
        }
    }
}

TEST(DailyRewardItem, FillsItsFormatsOnlyWhenAskedTo) {
    DailyRewardItem d;
    d.title = "{0} GEMS";
    d.titleFormat = "15";
    // Having a titleFormat is not enough: until formatTitle is set, Title() returns the text with
    // its "{0}" untouched.
    EXPECT_EQ(d.Title(), "{0} GEMS");
    d.formatTitle = true;
    EXPECT_EQ(d.Title(), "15 GEMS");
}

}  // namespace
}  // namespace drift
