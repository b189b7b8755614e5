/*
 * Checks the VIP level tables in three ways: the arithmetic of one template at chosen levels, the
 * shipped vip.json against expected figures, and the reader's refusal of malformed tables. A level
 * indexes values, and the cost at the same index is the price of leaving that level, so the top
 * level has no price. The shipped-table test reads real data, so editing that file can fail it
 * with no code changed.
 */
#include "rewards/VIPCategoryTemplate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/content/ContentReader.h"
#include "rewards/VIPContent.h"
#include "scene/SceneContent.h"

namespace drift {
namespace {

TEST(VIPCategoryTemplateArithmetic, FiveValuesGiveLevelsZeroToFourAndTheLastOneIsMax) {
    VIPCategoryTemplate t;
    t.values = {10, 20, 30, 40, 50};
    // The final 0 is a spare for the top level; GetCost must not return it there, or the step past
    // the maximum would look free.
    t.costs = {1, 2, 3, 4, 0};
    t.format = "{0}% paid";
    t.nextLevelFormat = "then {0}%";
    struct Row {
        int level;
        double value, next, cost;
        const char* costText;
        const char* description;
        const char* nextText;
        bool max;
    };
    // GetCost reports the largest double at the top. Offering exactly that balance must still be
    // refused, so comparing balance with cost is not enough and the top has to be checked
    // separately.
    const double never = std::numeric_limits<double>::max();
    // At level 4 the next value repeats 50, while the next text is empty.
    for (const Row& r : {Row{0, 10, 20, 1, "1", "10% paid", "then 20%", false},
                         Row{3, 40, 50, 4, "4", "40% paid", "then 50%", false},
                         Row{4, 50, 50, never, "MAX", "50% paid", "", true}}) {
        SCOPED_TRACE(r.level);
        t.currentLevel = r.level;
        EXPECT_EQ(t.GetValue(), r.value);
        EXPECT_EQ(t.GetNextValue(), r.next);
        EXPECT_EQ(t.GetCost(), r.cost);
        EXPECT_EQ(t.GetCostText(), r.costText);
        EXPECT_EQ(t.GetDescription(), r.description);
        EXPECT_EQ(t.GetNextLevelText(), r.nextText);
        EXPECT_EQ(t.MaxLevel(), r.max);
    }
    // At the top no balance buys, not even the largest.
    EXPECT_FALSE(t.GetPurchasable(never));
    // Level 2 reads costs[2] = 3, and the comparison admits equality.
    t.currentLevel = 2;
    EXPECT_TRUE(t.GetPurchasable(3));  // exactly the cost
    EXPECT_FALSE(t.GetPurchasable(2.999));
}

TEST(VIPCategoryTemplateArithmetic, NumbersBelowAThousandArePlainAndFromAThousandShortened) {
    EXPECT_EQ(VIPCategoryTemplate::FormatNumber(5), "5");
    EXPECT_EQ(VIPCategoryTemplate::FormatNumber(2.5), "2.5");
    EXPECT_EQ(VIPCategoryTemplate::FormatNumber(999), "999");
    EXPECT_EQ(VIPCategoryTemplate::FormatNumber(1000), "1k");
    EXPECT_EQ(VIPCategoryTemplate::FormatNumber(1500), "1.5k");
}

// The shipped tables: every category, at least ten levels each, a price for every level below the
// top (points come 20 an advert, so the first level is a single advert), costs that never fall and
// values that rise with the level.
TEST(VIPContentShipped, FourCategoriesOfTenLevelsPricedInAdverts) {
    const VIPContent vip = VIPContent::LoadFile(SceneContent::DefaultDataDir() + "/vip.json");
    ASSERT_EQ(vip.categories.size(), 4u);
    struct Expected {
        VIPCategory category;
        double levelZero;  // what a new player gets
        double top;
    };
    // Compared by position, so the order of categories in the file matters as well as the figures.
    const Expected expected[] = {{VIPCategory::OfflineEarnings, 50, 200},
                                 {VIPCategory::BoostTime, 30, 120},
                                 {VIPCategory::Diamonds, 1, 2.5},
                                 {VIPCategory::Debris, 1, 10}};
    for (size_t i = 0; i < 4; ++i) {
        const VIPCategoryTemplate& t = vip.categories[i];
        SCOPED_TRACE(VIPContent::CategoryName(t.category));
        EXPECT_EQ(t.category, expected[i].category);
        EXPECT_GE(t.values.size(), 10u);
        EXPECT_EQ(t.values.front(), expected[i].levelZero);
        EXPECT_EQ(t.values.back(), expected[i].top);
        // Ten values need nine costs, one for each step up. This is an ASSERT because the lines
        // below index costs by level.
        ASSERT_GE(t.costs.size() + 1, t.values.size());
        EXPECT_LE(t.costs[0], 40);
        // A zero remainder means a whole number of adverts at 20 points: 20 passes, 30 would leave
        // 10.
        EXPECT_EQ(std::fmod(t.costs[0], 20), 0);
        for (size_t l = 1; l < t.values.size(); ++l) {
            EXPECT_GT(t.values[l], t.values[l - 1]) << "level " << l;
            // The top level is skipped, as it may have no cost entry.
            if (l < t.values.size() - 1) {
                EXPECT_GE(t.costs[l], t.costs[l - 1]) << "level " << l;
            }
        }
        EXPECT_FALSE(t.name.empty());
        EXPECT_NE(t.format.find("{0}"), std::string::npos);
        EXPECT_NE(t.nextLevelFormat.find("{0}"), std::string::npos);
    }
}

TEST(VIPContentRead, BadTablesNameTheFileAndPath) {
    struct Case {
        const char* json;
        const char* problem;
    };
    // Each table has one mistake, so the message can be tied to it: three values with one cost
    // leave one of the 2 steps unpriced, and the last table carries a key the reader refuses.
    const Case cases[] = {
        {R"({"categories":[{"category":"Luck","name":"a","format":"{0}","nextLevelFormat":"{0}","values":[1,2],"costs":[1]}]})",
         "/categories/0/category: unknown category \"Luck\""},
        {R"({"categories":[{"category":"Debris","name":"a","format":"{0}","nextLevelFormat":"{0}","values":[1,2,3],"costs":[1]}]})",
         "/categories/0/costs: needs a cost for each of the 2 levels"},
        {R"({"categories":[{"category":"Debris","name":"a","format":"{0}","nextLevelFormat":"{0}","values":[1,2],"costs":[-1]}]})",
         "/categories/0/costs: entry 0 must be a finite number not below 0"},
        {R"({"categories":[{"category":"Debris","name":"a","format":"{0}","nextLevelFormat":"{0}","values":[1,2],"costs":[1]},
                           {"category":"Debris","name":"b","format":"{0}","nextLevelFormat":"{0}","values":[1,2],"costs":[1]}]})",
         "/categories/1/category: \"Debris\" is given twice"},
        {R"({"categories":[{"category":"Debris","name":"a","format":"{0}","nextLevelFormat":"{0}","values":[1,2],"costs":[1],"colour":1}]})",
         "colour"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // Parsed outside the try block: the text is valid JSON, so a syntax error must not pass as
        // the expected refusal.
        const nlohmann::json j = ContentReader::Parse(c.json, "vip.json");
        try {
            VIPContent::Read(ContentReader::Root(j, "vip.json"));
            ADD_FAILURE() << "read without an error";
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find("vip.json"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.problem), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace drift
