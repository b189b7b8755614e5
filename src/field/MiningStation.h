#pragma once
// The player's mining station: parked at one asteroid and mined by tapping. Each tap heats the laser
// (0.05 per tap, clamped to 1) and pays the mined gold at once; the heat holds for 0.2 s after the
// last tap and then drains at 0.25 per second. Choosing another asteroid shrinks the station away
// (0.5 s), re-attaches it to the new asteroid and grows it back (0.5 s). One per scene.
//
// The display state below (station object, laser, impact marker, heat ring, tap button, target
// picture) is what the front-end draws; the station only sets it.
#include <string>

#include "field/GainLabelPool.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Scene.h"

namespace drift {

class Asteroid;
class LaserLine;
class Text;

struct MiningStationStatics {
    // A move reached its new asteroid (list index).
    Event<int> OnTargetAsteroid;
};

class MiningStation : public Component {
public:
    static MiningStation* Instance();
    static Event<int>& OnTargetAsteroid();

    // --- State.
    int currentAsteroidTarget = -1;
    Asteroid* currentAsteroid = nullptr;
    double miningSpeed = 2;     // tons per tap at full heat (research TapSpeed)
    double maxEfficiency = 25;  // efficiency at full heat (research TapEfficiency)
    double multiplier = 1;      // tap boost
    float currentPercentage = 0.01f;  // laser heat 0..1
    float countdownDelay = 0;   // seconds before the heat starts to fall
    float tapDelay = 0;         // seconds before the next tap counts
    bool moving = false;

    // --- Scene data.
    float maxWidth = 0.25f;   // laser width at full heat
    float hitMaxScale = 1;    // impact marker scale at full heat
    float scale = 1;          // the station's normal scale

    // --- Links (any may be missing).
    GameObject* station = nullptr;       // the station body, attached to the target asteroid
    LaserLine* laser = nullptr;
    GameObject* impactMarker = nullptr;
    GainLabelPool gainLabels;

    // --- Display state.
    float heatRingFill = 0.01f;
    bool tapButtonInteractable = false;
    float tapButtonScale = 1;
    std::string targetSprite;  // the small target picture
    float targetAlpha = 0;
    float targetRotation = 0;
    float targetScale = 1;

    int CurrentTarget() const { return currentAsteroidTarget; }

    // Chooses the asteroid to mine by list index, or -1 for none (hides the station, no event).
    // Ignored while moving and when the target is already the current one. An index that the field
    // does not hold is refused with an error in the log.
    void SetTarget(int target);
    // The tap button. Taps closer together than 0.05 s are ignored.
    void Tap();
    void SetMiningSpeed(double x) { miningSpeed = x; }
    void SetMaxEfficiency(double x) { maxEfficiency = x; }
    void SetMultiplier(double x) { multiplier = x; }

    std::string TypeName() const override { return "MiningStation"; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    Routine Move(Asteroid* next, int index, bool hadTarget);
    Routine ReturnGainLabel(Text* label);
    void SetStationScale(float factor);
    void ShowLaser(bool shown);
    void ShowGain(double gold);
};

}  // namespace drift
