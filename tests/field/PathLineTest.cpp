/*
 * Checks the dashed route line between two curve points: its sampled points and length, the crawl
 * of its dashes, and its fading with zoom. One fixture holds both ends and the line in a scene;
 * zoom reaches the line through an event in the scene's statics, while time reaches it through
 * scene steps.
 */
#include <gtest/gtest.h>

#include "field/BezierPoint.h"
#include "field/GameManagerStatics.h"
#include "field/PathLine.h"
#include "platform/engine/Scene.h"

namespace drift {
namespace {

class PathLineFixture : public ::testing::Test {
protected:
    // The position is set before the handle because SetHandle takes a scene position and the
    // handle then moves along with its point.
    BezierPoint* MakePoint(Vec3 at, Vec3 handle) {
        GameObject* g = scene.CreateObject("Point");
        g->localPosition = at;
        BezierPoint* p = g->AddComponent<BezierPoint>();
        p->SetHandle(handle);
        return p;
    }
    Event<float>& Zoom() { return scene.Statics<GameManagerStatics>().OnZoomChange; }

    // The scene must stay declared first, since the initialisers below create their objects in it.
    Scene scene;
    BezierPoint* start = MakePoint({0, 0, 0}, {1, 0, 0});
    BezierPoint* end = MakePoint({4.5f, 0, 0}, {3.5f, 0, 0});
    PathLine* line = scene.CreateObject("Route")->AddComponent<PathLine>();
};

TEST_F(PathLineFixture, PointsRunFromEndToStartAtDepthOne) {
    line->Setup(*start, *end);
    ASSERT_EQ(line->points.size(), 3u);  // ceil(4.5 / 1.5)
    EXPECT_EQ(line->points.front(), (Vec3{4.5f, 0, 1}));
    EXPECT_EQ(line->points.back(), (Vec3{0, 0, 1}));
    EXPECT_NEAR(line->totalLength, 4.5f, 1e-4f);
    EXPECT_NEAR(PathLine::GetTotalDistance(*start, *end), 4.5f, 1e-4f);

    end->gameObject().localPosition = {0, 0, 0};  // coincident: no line at all
    EXPECT_EQ(PathLine::GetTotalDistance(*start, *end), 0.0f);
    // ceil(1 / 1.5) is a single point, which has no neighbour to measure to.
    end->gameObject().localPosition = {1, 0, 0};  // one point: no length, no NaN
    EXPECT_EQ(PathLine::GetLinePoints(*start, *end).size(), 1u);
    EXPECT_EQ(PathLine::GetTotalDistance(*start, *end), 0.0f);
}

TEST_F(PathLineFixture, DashesCrawlEveryFrame) {
    scene.Advance(2);
    // The offset grows by 0.25 per second, even on a line that was never set up.
    EXPECT_NEAR(line->offset, 0.5f, 1e-3f);
}

TEST_F(PathLineFixture, OpacityFollowsZoomWhileEnabled) {
    // These values fit (zoom - 10) / 10 clamped to 0 to 1: 15 gives 0.5, while 25 would give 1.5
    // and stops at 1.
    for (auto [zoom, opacity] : {std::pair{5.0f, 0.0f}, {10.0f, 0.0f}, {15.0f, 0.5f}, {25.0f, 1.0f}}) {
        Zoom().Raise(zoom);
        EXPECT_FLOAT_EQ(line->opacity, opacity) << zoom;
    }
    line->SetEnabled(false);
    EXPECT_FALSE(Zoom().HasHandlers());
    Zoom().Raise(15);
    // Still 1 from zoom 25: the disabled line missed the 15.
    EXPECT_FLOAT_EQ(line->opacity, 1.0f);
    line->SetEnabled(true);
    Zoom().Raise(15);
    EXPECT_FLOAT_EQ(line->opacity, 0.5f);
    scene.Destroy(&line->gameObject());
    scene.Step(1 / 60.f);
    EXPECT_FALSE(Zoom().HasHandlers());
}

}  // namespace
}  // namespace drift
