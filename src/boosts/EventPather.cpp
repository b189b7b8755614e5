/*
 * Flies the UFO along a curved route across the field and trails sparkles behind it. Setup places
 * the route's points and starts Travel, which moves the UFO frame by frame until the path ends or
 * DisableUFO stops it. The pathing flag joins the parts: Travel raises it, Trail and Tap obey it,
 * and BoostManager reads it to learn that the UFO has gone.
 */
#include "boosts/EventPather.h"

#include <cmath>

#include "boosts/BoostRandom.h"
#include "field/BezierPoint.h"
#include "field/EffectManager.h"
#include "field/GameManager.h"
#include "field/Path.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"

namespace drift {

namespace {
BezierPoint* RoutePoint(GameObject& owner, const char* name) {
    GameObject* g = owner.CreateChild(name);
    return g->AddComponent<BezierPoint>();
}
}  // namespace

void EventPather::Awake() {
    // Parts the scene does not supply are created as children, so Setup and Travel can use them
    // without null checks.
    if (!pointA) pointA = RoutePoint(gameObject(), "PointA");
    if (!pointB) pointB = RoutePoint(gameObject(), "PointB");
    if (!curvePoint) curvePoint = gameObject().CreateChild("CurvePoint");
    if (!ufo) ufo = gameObject().CreateChild("UFO");
    ufo->SetActive(false);
}

void EventPather::OnEnable() {
    StartRoutine(Trail());
}

Vec3 EventPather::GetPosFromAngle(float angle, float offset) const {
    const float rad = angle * kDeg2Rad;
    // Angles run clockwise from straight up: 0 gives (0, offset) and 90 gives (offset, 0).
    return {std::sin(rad) * offset, std::cos(rad) * offset, constantDepth};
}

Vec3 EventPather::UfoPosition() const {
    return ufo ? ufo->WorldPosition() : Vec3{};
}

void EventPather::Setup() {
    GameManager* gm = GameManager::Instance();
    // Without a GameManager the route circles the origin at 20 plus the margin.
    const float radius = (gm ? gm->FogRadius() : 20.0f) + kRadiusMargin;
    const Vec3 centre = gm ? gm->FogCentre() : Vec3{};
    Random& rng = BoostRandom::Of(scene());
    const float angle = rng.Range(0.0f, 360.0f);
    // The end lies roughly opposite the start, so the route crosses the field.
    const float arc = rng.Range(160.0f, 200.0f);
    const float side = rng.Value() <= 0.5f ? -90.0f : 90.0f;

    pointA->gameObject().SetWorldPosition(centre + GetPosFromAngle(angle, radius));
    pointB->gameObject().SetWorldPosition(centre + GetPosFromAngle(angle + arc, radius));
    // A quarter turn to one side at a third of the radius. With angle 0, side 90, arc 180 and
    // radius 30, the route runs from (0, 30) through (7.5, 0) to (0, -30) around the centre.
    curvePoint->SetWorldPosition(centre + GetPosFromAngle(angle + side, radius / 3));
    // Both handles on the bending point: the route is the cubic A, curve, curve, B.
    pointA->SetHandle(curvePoint->WorldPosition());
    pointB->SetHandle(curvePoint->WorldPosition());

    // The old flight is stopped first, or two routines would move the same UFO.
    StopRoutine(travel_);
    travel_ = StartRoutine(Travel());
}

// A stopped Travel does not reach its closing lines, so their work is done here.
void EventPather::DisableUFO() {
    StopRoutine(travel_);
    travel_ = {};
    pathing = false;
    if (ufo) ufo->SetActive(false);
}

void EventPather::Tap() {
    if (pathing && onTap) onTap();
}

void EventPather::BurstAtUFO() {
    if (EffectManager* effects = EffectManager::Instance())
        effects->EmitAt("sparkleBurst", UfoPosition(), kBurstParticles, BoostRandom::Of(scene()));
}

Routine EventPather::Travel() {
    pathing = true;
    // Placed before it is shown, so it does not appear for a moment where the last flight ended.
    ufo->SetWorldPosition(pointA->Point());
    ufo->SetActive(true);
    Path path(*pointA, *pointB);
    for (;;) {
        co_await NextFrame{};
        // A pause keeps pathing raised, so the offer stands while the UFO hangs still.
        if (paused) continue;
        Vec3 at;
        // The step is speed times frame time: 1 unit a second over 0.02 seconds moves 0.02 units.
        if (path.TraversePath(travelSpeed * time().deltaTime, at)) break;
        ufo->SetWorldPosition(at);
    }
    ufo->SetActive(false);
    pathing = false;
    travel_ = {};
}

Routine EventPather::Trail() {
    for (;;) {
        if (pathing && !paused) {
            if (EffectManager* effects = EffectManager::Instance())
                effects->EmitAt("sparkleTrail", UfoPosition(), 1, BoostRandom::Of(scene()));
            co_await WaitSeconds{kTrailSeconds};
        } else {
            // Looks again every frame while idle, so the trail starts promptly with a flight.
            co_await NextFrame{};
        }
    }
}

}  // namespace drift
