/*
 * Checks the template an offer is drawn from: how a tier is chosen, how its numbers go into the
 * description, and how a template is read from JSON. The draws use a Random with a fixed seed, so
 * the counts are the same on each run. Bad templates are made by one edit to a good one, and must
 * be refused with an error that names the file and the place.
 */
#include "boosts/BoostTemplate.h"

#include <gtest/gtest.h>

#include "platform/content/ContentReader.h"
#include "platform/engine/Random.h"

namespace drift {
namespace {

// Tier i gets 100 x (i + 1) seconds and magnitude i + 2, so tier 0 is 100 and 2, tier 1 is 200 and
// 3. Wins relies on this to tell from the results which tier won.
BoostTemplate WithWeights(std::vector<float> weights) {
    BoostTemplate t;
    for (size_t i = 0; i < weights.size(); ++i)
        t.tiers.push_back({weights[i], 100.0 * double(i + 1), double(i + 2)});
    return t;
}

// How often each tier wins over many draws.
std::vector<int> Wins(const BoostTemplate& t, int draws) {
    Random random(7);
    std::vector<int> wins(t.tiers.size(), 0);
    for (int i = 0; i < draws; ++i) {
        // If a draw wrote nothing, -1 would give tier -1, and at() below would throw instead of
        // counting it.
        double time = -1, effect = -1;
        t.SelectTier(random, time, effect);
        // Undoes WithWeights: 200 seconds gives 200 / 100 - 1, tier 1.
        const int tier = int(time / 100.0) - 1;
        EXPECT_DOUBLE_EQ(effect, double(tier + 2)) << "the seconds and magnitude come from one tier";
        wins.at(size_t(tier))++;
    }
    return wins;
}

TEST(BoostTemplate, ATierWithoutWeightNeverWinsAndAllZeroGivesTheFirst) {
    struct Case {
        std::vector<float> weights;
        // The expected count for each tier over 500 draws.
        std::vector<int> wins;
    };
    // With weights (0, 0) both scores are 0 and the first tier keeps the win, so a later tier has
    // to score strictly more. In (0, 2, 0) the middle one takes the lead and the last, at 0,
    // cannot take it back.
    for (const Case& c : {Case{{1, 0}, {500, 0}}, Case{{0, 0}, {500, 0}}, Case{{0, 0, 0}, {500, 0, 0}},
                          Case{{0, 1}, {0, 500}}, Case{{0, 2, 0}, {0, 500, 0}}}) {
        EXPECT_EQ(Wins(WithWeights(c.weights), 500), c.wins) << "weights " << c.weights.size();
    }
}

// Each tier scores u x weight; the best wins. For weights (1, 3) the second wins unless
// u1 > 3 u2, which happens 1/6 of the time: the draw favours heavy tiers without being a plain
// weighted draw (that would give the second 3/4).
TEST(BoostTemplate, TheDrawFavoursHeavyTiersByBestScore) {
    const std::vector<int> wins = Wins(WithWeights({1, 3}), 6000);
    // Over 6000 draws the share strays by about 0.005, so 0.02 is some four deviations, yet far
    // too narrow to let 3/4 pass.
    EXPECT_NEAR(wins[1] / 6000.0, 5.0 / 6.0, 0.02);
    const std::vector<int> even = Wins(WithWeights({2, 2}), 6000);
    EXPECT_NEAR(even[0] / 6000.0, 0.5, 0.025);
}

TEST(BoostTemplate, NoTiersLeavesTheOfferAsItWas) {
    Random random(1);
    // Values a caller might already hold; with no tiers SelectTier must not write to either.
    double time = 120, effect = 2;
    BoostTemplate().SelectTier(random, time, effect);
    EXPECT_EQ(time, 120);
    EXPECT_EQ(effect, 2);
}

TEST(BoostTemplate, TheDescriptionTakesTheMagnitudeAndTheSeconds) {
    BoostTemplate t;
    t.descriptionText = "Ships mine {0}x faster for {1} seconds ({0}x!)";
    EXPECT_EQ(t.FormatDescription(2.5, 120), "Ships mine 2.5x faster for 120 seconds (2.5x!)");
    t.descriptionText = "{1}{0}";
    // The order comes from the text, not from the arguments: 0.25 is followed directly by 50, and
    // whole numbers print without decimals.
    EXPECT_EQ(t.FormatDescription(50, 0.25), "0.2550");
}

// No file is opened: the name is only passed on so that errors can quote it.
BoostTemplate Parse(const std::string& text) {
    const nlohmann::json j = ContentReader::Parse(text, "boosts.json");
    return BoostTemplate::Read(ContentReader::Root(j, "boosts.json"));
}

TEST(BoostTemplate, ReadsATemplateAndRefusesBadOnesByPath) {
    const std::string good =
        R"({"name":"N","boostType":"Efficiency","boostIcon":"star","boostColour":"#FF0000",
        "descriptionText":"{0}%","tiers":[{"weight":1,"seconds":60,"magnitude":50}]})";
    const BoostTemplate t = Parse(good);
    EXPECT_EQ(t.boostType, BoostType::Efficiency);
    ASSERT_EQ(t.tiers.size(), 1u);
    EXPECT_EQ(t.tiers[0].magnitude, 50);

    struct Bad {
        // The piece of the good text to replace, its replacement, and what the error must mention.
        std::string from, to, path;
    };
    // The last row adds a key the template does not know, so unknown keys are refused rather than
    // ignored.
    for (const Bad& b : {Bad{"\"Efficiency\"", "\"Speed\"", "/boostType"},
                         Bad{"\"weight\":1", "\"weight\":-1", "/tiers/0/weight"},
                         Bad{"\"seconds\":60", "\"seconds\":0", "/tiers/0/seconds"},
                         Bad{"[{\"weight\":1,\"seconds\":60,\"magnitude\":50}]", "[]", "/tiers"},
                         Bad{"\"name\":\"N\"", "\"name\":\"N\",\"colour\":1", "colour"}}) {
        std::string text = good;
        // Each from must occur in good word for word. Otherwise find gives npos and replace throws
        // outside the try, which fails the test.
        text.replace(text.find(b.from), b.from.size(), b.to);
        try {
            Parse(text);
            ADD_FAILURE() << "accepted " << b.to;
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(b.path), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("boosts.json"), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace drift
