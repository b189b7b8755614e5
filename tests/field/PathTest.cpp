/*
 * Checks the curve formulas, the two ways of describing a curve end, and travel along a route at a
 * given distance per call. BezierHolder keeps an end as plain values, BezierPoint reads it from
 * scene objects, and both must give the same curve. Path cuts such a curve into pieces and
 * remembers how far it has come between calls.
 */
#include <gtest/gtest.h>

#include "field/BezierCurve.h"
#include "field/BezierHolder.h"
#include "field/BezierPoint.h"
#include "field/Path.h"
#include "platform/engine/Scene.h"

namespace drift {
namespace {

void ExpectNear(Vec3 a, Vec3 b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

BezierPoint* MakePoint(Scene& scene, Vec3 at, Vec3 handle) {
    GameObject* g = scene.CreateObject("Point");
    g->localPosition = at;
    BezierPoint* p = g->AddComponent<BezierPoint>();
    p->SetHandle(handle);
    return p;
}

TEST(BezierCurve, CubicAndQuadraticFollowTheirFormulas) {
    Vec3 p0{0, 0}, p1{0, 2}, p2{2, 2}, p3{2, 0};
    ExpectNear(BezierCurve::GetCubicBezier(0, p0, p1, p2, p3), p0);
    ExpectNear(BezierCurve::GetCubicBezier(1, p0, p1, p2, p3), p3);
    // At the middle the weights are 1, 3, 3, 1 over 8, giving x = (6 + 2) / 8 = 1 and y = (6 + 6)
    // / 8 = 1.5. The quadratic form below weighs 1, 2, 1 over 4, giving 0.5 and 1.
    ExpectNear(BezierCurve::GetCubicBezier(0.5f, p0, p1, p2, p3), {1, 1.5f});
    ExpectNear(BezierCurve::GetBezier(0.5f, p0, p1, p3), {0.5f, 1});
}

TEST(BezierCurve, HoldersAndPointsMeetTheSameCurve) {
    // The angle runs clockwise from straight up: 0 degrees puts the handle above the point, 90
    // degrees to its right.
    BezierHolder up({0, 0, 0}, 0.0f, 2.0f);
    ExpectNear(up.Handle(), {0, 2, 0});
    BezierHolder right({2, 0, 0}, 90.0f, 1.0f);
    ExpectNear(right.Handle(), {3, 0, 0});

    Scene scene;
    BezierPoint* a = MakePoint(scene, {0, 0}, {0, 2});
    BezierPoint* b = MakePoint(scene, {2, 0}, {3, 0});
    ExpectNear(a->Handle(), {0, 2});
    ExpectNear(BezierCurve::InterpolatePos(*a, *b, 0.3f), BezierCurve::InterpolatePos(up, right, 0.3f));
    ExpectNear(BezierCurve::InterpolatePos(*a, *b, 0.3f),
               BezierCurve::GetCubicBezier(0.3f, {0, 0}, {0, 2}, {3, 0}, {2, 0}));
}

TEST(BezierPoint, HandleFollowsTheParentsTransform) {
    Scene scene;
    GameObject* ship = scene.CreateObject("Ship");
    ship->localPosition = {5, 0, 0};
    GameObject* bay = ship->CreateChild("Bay");
    bay->CreateChild("Handle")->localPosition = {0, 1, 0};
    BezierPoint* p = bay->AddComponent<BezierPoint>();
    ExpectNear(p->Point(), {5, 0, 0});
    ExpectNear(p->Handle(), {5, 1, 0});
    // Only the grandparent moves, so the handle must be read through the whole chain of transforms
    // on each call, not kept from the first one.
    ship->localPosition = {0, 0, 0};
    ExpectNear(p->Handle(), {0, 1, 0});
}

TEST(Path, CoincidentEndsFinishAtOnce) {
    Path path(BezierHolder({1, 1, 0}, {1, 3, 0}), BezierHolder({1, 1, 0}, {3, 1, 0}));
    EXPECT_EQ(path.SegmentCount(), 0);
    Vec3 pos{9, 9, 9};
    EXPECT_TRUE(path.TraversePath(0.1f, pos));
    // With no pieces to walk, the position comes back as zero, not as the shared end (1, 1, 0).
    EXPECT_EQ(pos, (Vec3{}));
}

TEST(Path, TravelCarriesOverAcrossSegments) {
    // A straight route with handles at its thirds: the curve runs at even speed along x.
    Path path(BezierHolder({0, 0, 0}, {1, 0, 0}), BezierHolder({3, 0, 0}, {2, 0, 0}));
    EXPECT_EQ(path.SegmentCount(), 12);  // ceil(3 x 4)
    Vec3 pos;
    EXPECT_FALSE(path.TraversePath(0.1f, pos));
    ExpectNear(pos, {0.1f, 0, 0});
    // Pieces are 0.25 long, so going from 0.1 to 0.7 passes the ends at 0.25 and 0.5. The unused
    // distance must flow into the next piece, or the traveller would stop short.
    EXPECT_FALSE(path.TraversePath(0.6f, pos));  // crosses two piece ends
    ExpectNear(pos, {0.7f, 0, 0});
    EXPECT_FALSE(path.TraversePath(2.2f, pos));
    ExpectNear(pos, {2.9f, 0, 0});
    // Asks for 0.5 with only 0.1 left; the surplus is dropped and the position stops at the end.
    EXPECT_TRUE(path.TraversePath(0.5f, pos));
    ExpectNear(pos, {3, 0, 0});
}

TEST(Path, TravelledLengthMatchesTheCurve) {
    Path path(BezierHolder({0, 0, 0}, {0, 3, 0}), BezierHolder({4, 0, 0}, {4, 3, 0}));
    float travelled = 0;
    Vec3 pos;
    while (!path.TraversePath(0.01f, pos)) travelled += 0.01f;
    // Chord length of the arch: between the straight distance and the control polygon.
    EXPECT_GT(travelled, 4.0f + 1.5f);
    // The control polygon measures 3 + 4 + 3 = 10, and a curve cannot be longer than that. The
    // call that finishes is not added, so the sum may fall short by up to 0.01.
    EXPECT_LT(travelled, 10.0f);
    ExpectNear(pos, {4, 0, 0});
}

}  // namespace
}  // namespace drift
