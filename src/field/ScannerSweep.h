#pragma once
// The scanner drone (one per scene). A scan moves the scanner onto the asteroid, grows the drone,
// sweeps it around the rock for 2 s per sweep while a ring fills, then shrinks it and marks the rock
// Scanned. Sweeps = ceil(distance to the field's centre / 5) x 2 + 3, or 4 while the tutorial runs, so
// a scan lasts sweeps x 2 s + 2/3 s. Hurry pays the remaining sweeps in gems and ends the scan at the
// next frame. One scan at a time; a scan cannot be cancelled.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"

namespace drift {

class Asteroid;
class Button;
class Image;
class Text;

struct ScannerSweepStatics {
    // true when a scan starts, false when it ends.
    Event<bool> OnScanActive;
};

class ScannerSweep : public Component {
public:
    static ScannerSweep* Instance();
    static Event<bool>& OnScanActive();

    // --- State.
    bool scanning = false;
    bool skipped = false;  // the running scan was hurried
    int hurryCost = 0;
    float percentComplete = 0;  // 0..1 of the running scan
    Asteroid* scanTarget = nullptr;

    // --- Links (any may be missing). The drone is a child of the scanner; its local position is its
    // offset from the rock's centre.
    GameObject* drone = nullptr;
    Image* progressRing = nullptr;
    Button* hurryButton = nullptr;
    Text* hurryCostText = nullptr;
    GameObject* fieldCentre = nullptr;  // distances are measured from here (the origin when unset)

    static constexpr float kSweepSeconds = 2;
    static constexpr float kGrowRate = 3;        // grow and shrink take 1/3 s each
    static constexpr float kDroneScale = 2;
    static constexpr float kSweepRadius = 3;     // drone targets lie this far from the rock's centre
    static constexpr int kTutorialSweeps = 4;

    int HurryCost() const { return hurryCost; }
    bool Scanning() const { return scanning; }

    // Starts scanning the asteroid; ignored while a scan runs, without an asteroid, or for a rock that
    // is not Unscanned.
    void ScanAsteroid(Asteroid* asteroid);
    // Pays hurryCost gems and ends the running scan; nothing without a running scan, once the scan is
    // already hurried or its sweeps are over, or when the player has fewer gems. From the scan's
    // first frame hurryCost is this scan's remaining sweeps.
    void Hurry();

    // ceil(distance / 5) x 2 + 3, or 4 while the tutorial is not completed.
    static int SweepCount(float distanceFromCentre, bool tutorialCompleted);

    std::string TypeName() const override { return "ScannerSweep"; }

protected:
    void Awake() override;

private:
    Routine Scan(Asteroid* asteroid);
    void StartSweep(int sweep, int sweeps);
    void MoveDrone(Vec3 target, float dt);
    void SetDroneScale(float s);
    void ShowHurryButton(bool shown);
    Vec3 Centre() const;
    static bool TutorialCompleted();
    bool sweepsLeft_ = false;  // the running scan still has sweeps a hurry would skip
};

}  // namespace drift
