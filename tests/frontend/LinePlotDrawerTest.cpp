// The statistics screen's plot as drawn: the line in its colour over the part of the time axis the
// history covers, nothing of it over the part it does not yet.
#include <gtest/gtest.h>

#include "RenderHarness.h"
#include "platform/widgets/LinePlot.h"
#include "records/IncomeHistory.h"
#include "scene/PlayerDriver.h"
#include "ui/SplashScreen.h"
#include "ui/StatisticsScreen.h"

namespace drift {
namespace {

bool Golden(Color c) { return c.r > 0.75f && c.g > 0.55f && c.b < 0.5f; }

TEST(LinePlotDrawer, DrawsTheHistoryFromTheRightEdge) {
    test::PlayerDriver p;
    SplashScreen::Instance()->ForceClose();
    IncomeHistory* history = IncomeHistory::Instance();
    for (int i = 0; i < 30; ++i) history->AddSample(100.0 + 100.0 * i);  // half the hour the plot spans
    StatisticsScreen* screen = StatisticsScreen::Instance();
    screen->Open();
    p.scene.Advance(1);
    RenderHarness harness;
    const Picture pic = harness.Render(p.scene);
    pic.Save("statistics_plot.png");

    // The plot's rectangle in output pixels (the canvas at half scale, centre origin, y up).
    const LinePlot& plot = *screen->plot;
    ASSERT_EQ(plot.span, 60u);
    const int left = 270 + int((60 - 860 / 2) * 0.5f), right = 270 + int((60 + 860 / 2) * 0.5f);
    const int top = 480 - int((450 + 400 / 2) * 0.5f), bottom = 480 - int((450 - 400 / 2) * 0.5f);
    auto goldIn = [&](int x0, int x1) {
        int n = 0;
        for (int x = x0; x < x1; ++x)
            for (int y = top; y < bottom; ++y) n += Golden(pic.At(x, y));
        return n;
    };
    const int mid = (left + right) / 2;
    EXPECT_GT(goldIn(mid + 4, right), 40);  // the line over the newer half
    EXPECT_EQ(goldIn(left + 2, mid - 6), 0);  // nothing before the first sample
    // The newest sample (3,000 of a 4,000 top) sits three quarters up at the right edge.
    const int expectedY = bottom - int(0.75f * float(bottom - top));
    int best = -1;
    for (int y = top; y < bottom; ++y)
        if (Golden(pic.At(right - 3, y))) {
            best = y;
            break;
        }
    EXPECT_NEAR(best, expectedY, 6);
}

}  // namespace
}  // namespace drift
