/*
 * Turns taps into gold at one chosen asteroid and moves the station between asteroids. SetTarget
 * checks the choice, sets the target picture and starts Move, which shrinks, re-attaches and
 * regrows the station over several frames. The moving flag locks out further choices until Move
 * ends. Tap raises the heat in currentPercentage and pays at once, while Update holds and drains
 * that heat and derives the laser width, marker size and heat ring from it.
 */
#include "field/MiningStation.h"

#include <cmath>

#include "core/CurrencyController.h"
#include "core/Sounds.h"
#include "field/Asteroid.h"
#include "field/EffectManager.h"
#include "field/FieldMultipliers.h"
#include "field/IAsteroidField.h"
#include "field/LaserLine.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Text.h"
#include "records/StatTracker.h"
#include "tutorial/TutorialManager.h"

namespace drift {

namespace {
constexpr float kHeatPerTap = 0.05f;
constexpr float kHeatHoldSeconds = 0.2f;
constexpr float kHeatDrainPerSecond = 0.25f;
constexpr float kTapSpacing = 0.05f;
constexpr float kTapButtonJump = 1.1f;
constexpr float kScalePerSecond = 2;  // a shrink or grow takes 0.5 s
constexpr float kGainLabelSeconds = 1;
constexpr float kImpactSpin = 360;    // degrees per second
constexpr float kTargetPictureScale = 1.5f;
}  // namespace

MiningStation* MiningStation::Instance() { return Scene::Active()->Instance<MiningStation>(); }

Event<int>& MiningStation::OnTargetAsteroid() {
    return Scene::Active()->Statics<MiningStationStatics>().OnTargetAsteroid;
}

void MiningStation::Awake() { scene().SetInstance(this); }

void MiningStation::Start() {
    if (laser) laser->points = {{0, 0, 0}, {0.625f, -0.625f, 0}, {1.25f, -1.25f, 0}};
    if (impactMarker) impactMarker->localPosition = {0, 0.9f, 0};
    // A target chosen before the first frame (a loaded save) has already shown the station.
    if (currentAsteroidTarget < 0 && !moving && station) station->SetActive(false);
}

// ---- Target and move ----------------------------------------------------------------------------

void MiningStation::SetTarget(int target) {
    // This also refuses -1, so a running Move cannot have its target cleared halfway and then show
    // the station again.
    if (moving) return;
    if (target < 0) {
        currentAsteroidTarget = -1;
        currentAsteroid = nullptr;
        if (station) station->SetActive(false);
        tapButtonInteractable = false;
        targetAlpha = 0;
        return;
    }
    // Without this, choosing the current asteroid again would replay the whole shrink and grow.
    if (target == currentAsteroidTarget) return;

    IAsteroidField* field = IAsteroidField::Find(scene());
    Asteroid* next = field ? field->GetAsteroid(target) : nullptr;
    if (!next) {
        log().Error("MiningStation: no asteroid " + std::to_string(target) + " in the field to move to");
        return;
    }
    targetSprite = next->AsteroidSprite();
    targetRotation = next->Rotation();
    targetScale = next->ScaleFactor() / kTargetPictureScale;
    targetAlpha = 1;
    // Mark the move before the routine's first frame so a second SetTarget in this frame is ignored.
    moving = true;
    // Whether there was an old target is worked out here, because Move later overwrites
    // currentAsteroidTarget.
    StartRoutine(Move(next, target, currentAsteroidTarget >= 0));
    Sounds::Play(scene(), "Click", 0.75f);
}

Routine MiningStation::Move(Asteroid* next, int index, bool hadTarget) {
    moving = true;
    ShowLaser(false);
    if (hadTarget) {
        // The last step can pass 0, hence the clamp. At 60 frames per second f falls by 1/30 a
        // frame, so about 30 frames. currentAsteroid is still the old one here, so taps during the
        // shrink pay from it.
        for (float f = 1; f > 0;) {
            f -= kScalePerSecond * time().deltaTime;
            SetStationScale(std::max(f, 0.0f));
            co_await NextFrame{};
        }
    } else {
        // There is nothing to shrink on a first target, so the body is set to scale 0 before it is
        // shown; otherwise it would flash up at its old size.
        tapButtonInteractable = true;
        SetStationScale(0);
        if (station) station->SetActive(true);
    }

    currentAsteroid = next;
    currentAsteroidTarget = index;
    // Raised after both target fields are set, so listeners read the new asteroid. moving is still
    // true, so a SetTarget call from a listener is ignored.
    scene().Statics<MiningStationStatics>().OnTargetAsteroid.Raise(index);
    if (station) {
        station->SetParent(next->miningStationAnchor ? next->miningStationAnchor : &next->gameObject());
        station->localPosition = {0, 0, 0};
    }

    for (float f = 0; f < 1;) {
        f += kScalePerSecond * time().deltaTime;
        SetStationScale(std::min(f, 1.0f));
        co_await NextFrame{};
    }
    moving = false;
    SetStationScale(1);
    ShowLaser(true);
}

void MiningStation::SetStationScale(float factor) {
    if (station) station->localScale = {scale * factor, scale * factor, 1};
}

void MiningStation::ShowLaser(bool shown) {
    if (laser) laser->gameObject().SetActive(shown);
    if (impactMarker) impactMarker->SetActive(shown);
}

// ---- Tapping --------------------------------------------------------------------------------------

void MiningStation::Tap() {
    if (tapDelay > 0) return;
    TutorialManager::OnTrigger("mineAsteroid");
    StatTracker::Increment("taps", 1);

    // Heat rises before the payout, so a tap is paid at the heat it creates. From the initial 0.01
    // the first tap reaches 0.06, which gives an efficiency of 25 x 0.06 = 1.5.
    currentPercentage = mathf::Clamp01(currentPercentage + kHeatPerTap);
    heatRingFill = currentPercentage;

    // Without an asteroid a tap still counts in the statistics and heats the laser, but pays
    // nothing.
    if (currentAsteroid) {
        if (EffectManager* effects = EffectManager::Instance()) {
            Vec3 at = impactMarker ? impactMarker->WorldPosition() : currentAsteroid->gameObject().WorldPosition();
            effects->EmitAt(currentAsteroid->RockID(), at, random().Range(1, 3));
        }
        tapButtonScale = kTapButtonJump;
        double amount = currentAsteroid->MineAmount(miningSpeed, maxEfficiency * currentPercentage);
        double gold = amount * FieldMultipliers::Of(scene()).IncomeMultiplier() * multiplier;
        if (CurrencyController* ledger = CurrencyController::Instance()) ledger->AddCurrency(gold, CurrencyType::Gold, false);
        ShowGain(gold);
    }

    countdownDelay = kHeatHoldSeconds;
    Sounds::Play(scene(), "Click", 0.25f);
    tapDelay = kTapSpacing;
}

void MiningStation::ShowGain(double gold) {
    Text* label = gainLabels.Take(scene());
    // When the pool has no label to give, just the floating text is dropped; the gold has been
    // booked already.
    if (!label) return;
    label->SetText(CurrencyController::FormatToString(gold));
    StartRoutine(ReturnGainLabel(label));
}

Routine MiningStation::ReturnGainLabel(Text* label) {
    co_await WaitSeconds{kGainLabelSeconds};
    gainLabels.Return(label);
}

// ---- Every frame ----------------------------------------------------------------------------------

void MiningStation::Update() {
    float dt = time().deltaTime;
    if (tapDelay > 0) tapDelay -= dt;
    // Each frame closes a share of the remaining gap, so the button settles fast at first and then
    // ever slower. At 60 frames per second a jump to 1.1 falls to about 1.097 in the first frame.
    tapButtonScale = mathf::Lerp(tapButtonScale, 1.0f, kScalePerSecond * dt);

    // The frame in which the heat reaches 0 still runs to the end and sets width and marker scale
    // to 0, so nothing is left to draw after that.
    if (currentPercentage <= 0) return;
    countdownDelay -= dt;
    // Full heat is gone 4 s after the hold time ends. A new tap sets countdownDelay back to 0.2 s
    // and so stops the drain.
    if (countdownDelay <= 0) currentPercentage = mathf::Clamp01(currentPercentage - kHeatDrainPerSecond * dt);
    heatRingFill = currentPercentage;
    // The sine makes the beam pulse by 12.5% either way, about three times a second. At full heat
    // and maxWidth 0.25 it swings between about 0.22 and 0.28.
    if (laser) laser->width = maxWidth * currentPercentage * (1 + 0.125f * std::sin(float(time().time) * 20));
    if (impactMarker) {
        float s = hitMaxScale * currentPercentage;
        impactMarker->localScale = {s, s, 1};
        impactMarker->localRotation += kImpactSpin * dt;
    }
}

}  // namespace drift
