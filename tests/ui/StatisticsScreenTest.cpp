/*
 * Drives the statistics screen in the main scene and checks the texts and the plot a player would
 * see. Statistics and income samples go in through their own singletons, the screen is opened by
 * button presses or directly, and its labels are read back by object path. The last two tests need
 * no scene: they check the choice of time span, the axis labels, the placing of points and the
 * rounding of the axis top as plain calculations.
 */
#include "ui/StatisticsScreen.h"

#include <gtest/gtest.h>

#include "core/CurrencyController.h"
#include "platform/widgets/LinePlot.h"
#include "platform/widgets/Text.h"
#include "records/IncomeHistory.h"
#include "records/StatTracker.h"
#include "scene/PlayerDriver.h"
#include "ui/NumberNotation.h"

namespace drift {
namespace {

using test::PlayerDriver;

const std::string kScreen = "Canvas/Screens/StatisticsScreen";

// A missing object and a missing Text both give a marker string, so a wrong path shows up as a
// readable mismatch and not as a null access.
std::string TextAt(PlayerDriver& p, const std::string& path) {
    GameObject* g = p.Find(kScreen + "/" + path);
    const Text* t = g ? g->GetComponent<Text>() : nullptr;
    return t ? t->text : "<no text>";
}

// Opened from the achievements screen's header, it lists every statistic in the game's number form
// and plots the history with labelled axes; both follow a change of the number form at once.
TEST(StatisticsScreen, ShowsTheStatisticsAndTheHistoryFromTheAchievementsScreen) {
    PlayerDriver p;
    StatTracker* stats = StatTracker::Instance();
    stats->SetStat("goldEarned", 1234567);
    stats->SetStat("taps", 42);
    IncomeHistory* history = IncomeHistory::Instance();
    for (double gps : {100.0, 2500.0, 7300.0}) history->AddSample(gps);

    p.Press("Canvas/HUD/AchievementsButton");
    p.scene.Advance(1);
    p.Press("Canvas/Screens/AchievementsScreen/StatsButton");
    p.scene.Advance(1);
    StatisticsScreen* screen = StatisticsScreen::Instance();
    ASSERT_TRUE(screen && screen->IsOpen());
    EXPECT_EQ(TextAt(p, "Rows/goldEarned/Label"), "GOLD EARNED");
    EXPECT_EQ(TextAt(p, "Rows/goldEarned/Value"), "1.23m");
    EXPECT_EQ(TextAt(p, "Rows/taps/Value"), "42");
    // The samples went straight into the history, so the current rate is still 0 and is not taken
    // from the last sample, 7300.
    EXPECT_EQ(TextAt(p, "GpsNow"), "0/s now");
    ASSERT_TRUE(screen->plot);
    EXPECT_EQ(screen->plot->values, (std::vector<double>{100, 2500, 7300}));
    EXPECT_EQ(screen->plot->span, 60u);  // an hour while the history is short
    EXPECT_EQ(screen->plot->yMax, 8000);  // four steps of 2k
    EXPECT_EQ(TextAt(p, "YLabel0"), "0");
    EXPECT_EQ(TextAt(p, "YLabel1"), "2k");
    EXPECT_EQ(TextAt(p, "YLabel4"), "8k");
    // Five labels split the span into quarters: 60 minutes ago at label 0, 30 at label 2, now at
    // label 4.
    EXPECT_EQ(TextAt(p, "XLabel0"), "-1h");
    EXPECT_EQ(TextAt(p, "XLabel2"), "-30m");
    EXPECT_EQ(TextAt(p, "XLabel4"), "NOW");
    EXPECT_FALSE(p.Find(kScreen + "/EmptyNote")->activeSelf());

    // The statistics move on while it is open: redone every second.
    stats->IncrementStat("taps", 8);
    p.scene.Advance(1.1);
    EXPECT_EQ(TextAt(p, "Rows/taps/Value"), "50");

    // No time passes before the next checks, so the new form cannot come from the refresh made
    // every second. 8000 is still written out in full while 1234567 gets an exponent.
    NumberNotation::Instance()->SetScientific(true);
    EXPECT_EQ(TextAt(p, "Rows/goldEarned/Value"), "1.23e6");
    EXPECT_EQ(TextAt(p, "YLabel4"), "8,000");

    // Closing it goes back to the achievements.
    p.Press(kScreen + "/CloseButton");
    p.scene.Advance(1);
    EXPECT_FALSE(screen->IsOpen());
    EXPECT_TRUE(p.Find("Canvas/Screens/AchievementsScreen")->activeSelf());
}

TEST(StatisticsScreen, AnEmptyHistorySaysWhenThePlotStarts) {
    PlayerDriver p;
    StatisticsScreen* screen = StatisticsScreen::Instance();
    ASSERT_TRUE(screen);
    screen->Open();
    p.scene.Advance(1);
    EXPECT_TRUE(p.Find(kScreen + "/EmptyNote")->activeSelf());
    EXPECT_TRUE(screen->plot->values.empty());
    // The top of an empty plot is 4 and not 0, so the axis keeps a usable height.
    EXPECT_EQ(TextAt(p, "YLabel4"), "4");
}

// The span is the smallest of 60, 360 and 1440 that holds the samples, and stays at 1440 beyond
// that. Labels take minutes: three quarters of 360 is 270, shown as "-4.5h", while values under an
// hour stay in minutes.
TEST(StatisticsScreen, TheTimeAxisGrowsWithTheHistory) {
    struct Case {
        size_t samples;
        size_t span;
        const char* first;
        const char* second;
    };
    const Case cases[] = {{0, 60, "-1h", "-45m"},
                          {60, 60, "-1h", "-45m"},
                          {61, 360, "-6h", "-4.5h"},
                          {360, 360, "-6h", "-4.5h"},
                          {361, 1440, "-24h", "-18h"},
                          {5000, 1440, "-24h", "-18h"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.samples);
        EXPECT_EQ(StatisticsScreen::SpanFor(c.samples), c.span);
        EXPECT_EQ(StatisticsScreen::AgoLabel(c.span), c.first);
        EXPECT_EQ(StatisticsScreen::AgoLabel(c.span * 3 / 4), c.second);
    }
    EXPECT_EQ(StatisticsScreen::AgoLabel(90), "-1.5h");
    EXPECT_EQ(StatisticsScreen::AgoLabel(15), "-15m");
}

TEST(LinePlot, PlacesTheNewestValueAtTheRightEdge) {
    LinePlot plot;
    plot.span = 5;
    plot.yMax = 10;
    plot.values = {2, 20, -1};
    EXPECT_FLOAT_EQ(plot.PointAt(2).x, 1);
    // Points are span - 1 = 4 steps apart from edge to edge; the oldest of three lies two steps
    // from the right, at 1 - 2/4 = 0.5.
    EXPECT_FLOAT_EQ(plot.PointAt(0).x, 0.5f);
    EXPECT_FLOAT_EQ(plot.PointAt(0).y, 0.2f);
    EXPECT_FLOAT_EQ(plot.PointAt(1).y, 1);  // above the top: held there
    EXPECT_FLOAT_EQ(plot.PointAt(2).y, 0);
    plot.values = {1, 2, 3, 4, 5, 6, 7};  // more than the width holds: the oldest fall off the left
    EXPECT_FLOAT_EQ(plot.PointAt(2).x, 0);
    EXPECT_FLOAT_EQ(plot.PointAt(6).x, 1);
    // Rounds up to 1, 2, 2.5, 5 or 10 times a power of ten, and a value already on a step stays.
    // 2.2 goes to 5 and not 2.5, while 21 does go to 25.
    for (auto [v, nice] : std::initializer_list<std::pair<double, double>>{
             {0, 1}, {0.3, 0.5}, {1, 1}, {1.01, 2}, {2.2, 5}, {7, 10}, {21, 25}, {2000, 2000}, {2001, 2500}, {2600, 5000}, {1.2e20, 2e20}})
        EXPECT_DOUBLE_EQ(LinePlot::NiceCeiling(v), nice) << v;
}

}  // namespace
}  // namespace drift
