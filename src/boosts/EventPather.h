#pragma once
// The UFO and its route. Setup lays a cubic Bézier route across the edge of the explored field (from a
// point at radius fog radius + 10 to one 160-200 degrees further round the same circle, bending
// through a point at a third of that radius a quarter turn to one side of the start) and flies the
// UFO along it at travelSpeed world units per second of game time; at the end the UFO hides and
// pathing goes false. While it flies (and is not paused) it leaves a "sparkleTrail" particle every
// 0.1 s.
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"

namespace drift {

class BezierPoint;

class EventPather : public Component {
public:
    static constexpr float kRadiusMargin = 10;
    static constexpr float kTrailSeconds = 0.1f;
    static constexpr int kBurstParticles = 30;
    // World units around the UFO that a tap on it reaches.
    static constexpr float kTapRadius = 1.4f;

    // Scene references, created in Awake when not wired: the route's ends (their handles bend it),
    // the bending point and the UFO (a child that is hidden while it does not fly).
    BezierPoint* pointA = nullptr;
    BezierPoint* pointB = nullptr;
    GameObject* curvePoint = nullptr;
    GameObject* ufo = nullptr;
    float constantDepth = 6;
    float travelSpeed = 1;
    bool paused = false;
    bool pathing = false;
    // What a tap on the flying UFO does (the scene wires the boost window).
    std::function<void()> onTap;

    void Setup();
    void DisableUFO();
    void BurstAtUFO();
    // A hook for the scene; nothing of the game calls it.
    void PausePath(bool pausePath) { paused = pausePath; }
    Vec3 GetPosFromAngle(float angle, float offset) const;
    Vec3 UfoPosition() const;
    // The player's tap on the UFO: onTap while it flies, else nothing.
    void Tap();

    std::string TypeName() const override { return "EventPather"; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    Routine Travel();
    Routine Trail();
    RoutineHandle travel_;
};

}  // namespace drift
