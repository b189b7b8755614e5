/*
 * Checks the UFO's route and its flight. Setup draws new end points and a curve point around the
 * fog and starts the flight; stepping the scene then moves the UFO until it arrives, is paused or
 * is disabled. The first test checks only the geometry, the second follows one flight and then the
 * taps.
 */
#include "boosts/EventPather.h"

#include <gtest/gtest.h>

#include <cmath>

#include "boosts/BoostRig.h"
#include "field/BezierPoint.h"
#include "field/EffectManager.h"
#include "field/ParticleEmitter.h"
#include "platform/engine/GameObject.h"

namespace drift {
namespace {

using test::BoostRig;

// With x first, (1, 0) gives 90 and (-1, 0) gives -90; Turn brings negative angles back into
// range.
float AngleOf(Vec3 v) {
    return std::atan2(v.x, v.y) / kDeg2Rad;
}  // 0 at +y, clockwise, as GetPosFromAngle
// The clockwise turn in [0, 360). From 350 to 10 the difference is -340, plus 360 is 20; the outer
// fmod brings a turn already positive, such as 90 + 360, back to 90.
float Turn(float from, float to) {
    return std::fmod(std::fmod(to - from, 360.0f) + 360.0f, 360.0f);
}

TEST(EventPather, TheRouteCrossesTheFieldsEdgeBendingThroughAThirdOfItsRadius) {
    BoostRig rig;
    Scene::ActiveScope active(rig.scene);
    EventPather& route = rig.route();
    const Vec3 c = rig.game().FogCentre();
    const float r = rig.game().FogRadius() + 10;
    // Setup draws at random, so the limits are tried on many routes.
    for (int i = 0; i < 40; ++i) {
        route.Setup();
        const Vec3 a = route.pointA->Point() - c, b = route.pointB->Point() - c,
                   k = route.curvePoint->WorldPosition() - c;
        EXPECT_NEAR(a.xy().Length(), r, 1e-3);
        EXPECT_NEAR(b.xy().Length(), r, 1e-3);
        EXPECT_NEAR(k.xy().Length(), r / 3, 1e-3);
        // The far end lies opposite the start, give or take 20 degrees.
        const float arc = Turn(AngleOf(a), AngleOf(b));
        EXPECT_GE(arc, 160 - 0.01f);
        EXPECT_LE(arc, 200 + 0.01f);
        // The bend is square to the start, on either side.
        const float side = Turn(AngleOf(a), AngleOf(k));
        EXPECT_TRUE(std::fabs(side - 90) < 0.01f || std::fabs(side - 270) < 0.01f) << side;
        EXPECT_LT((route.pointA->Handle() - route.curvePoint->WorldPosition()).xy().Length(), 1e-4f);
        EXPECT_LT((route.pointB->Handle() - route.curvePoint->WorldPosition()).xy().Length(), 1e-4f);
        EXPECT_EQ(a.z, route.constantDepth);
    }
}

TEST(EventPather, TheUfoFliesItsRouteLeavesATrailAndHidesAtTheEnd) {
    BoostRig rig;
    Scene::ActiveScope active(rig.scene);
    EventPather& route = rig.route();
    route.Setup();
    EXPECT_TRUE(route.pathing);
    EXPECT_TRUE(route.ufo->activeSelf());
    rig.Run(1);
    const Vec3 flown = route.UfoPosition();
    // Half the speed is a loose floor, because a straight line is shorter than the curve flown.
    EXPECT_GT((flown - route.pointA->Point()).xy().Length(), 0.5f * route.travelSpeed);
    ParticleEmitter* trail = EffectManager::Instance()->GetEmitter("sparkleTrail");
    ASSERT_NE(trail, nullptr);
    EXPECT_GT(trail->LiveCount(), 5);
    // Paused, it stays where it is.
    route.PausePath(true);
    rig.Run(1);
    EXPECT_EQ(route.UfoPosition(), flown);
    route.PausePath(false);
    // The pause must not have ended the flight: once resumed, it still reaches its end.
    ASSERT_GE(rig.RunUntil([&] { return !route.pathing; }, 300, 0.1f), 0);
    EXPECT_FALSE(route.ufo->activeSelf());
    // A tap on a UFO that is not flying does nothing.
    int taps = 0;
    route.onTap = [&] { ++taps; };
    route.Tap();
    EXPECT_EQ(taps, 0);
    // A finished route can be set up and flown again.
    route.Setup();
    route.Tap();
    EXPECT_EQ(taps, 1);
    route.DisableUFO();
    EXPECT_FALSE(route.pathing);
    EXPECT_FALSE(route.ufo->activeSelf());
}

}  // namespace
}  // namespace drift
