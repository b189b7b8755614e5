#include "field/ScannerSweep.h"

#include <cmath>

#include "core/CurrencyController.h"
#include "field/Asteroid.h"
#include "field/GameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "records/StatTracker.h"
#include "tutorial/TutorialManager.h"

namespace drift {

ScannerSweep* ScannerSweep::Instance() { return Scene::Active()->Instance<ScannerSweep>(); }

Event<bool>& ScannerSweep::OnScanActive() { return Scene::Active()->Statics<ScannerSweepStatics>().OnScanActive; }

void ScannerSweep::Awake() { scene().SetInstance<ScannerSweep>(this); }

bool ScannerSweep::TutorialCompleted() {
    TutorialManager* tutorial = TutorialManager::Instance();
    return !tutorial || tutorial->TutorialCompleted();  // a scene without a tutorial teaches nothing
}

int ScannerSweep::SweepCount(float distanceFromCentre, bool tutorialCompleted) {
    if (!tutorialCompleted) return kTutorialSweeps;
    return int(std::ceil(distanceFromCentre / 5.0f)) * 2 + 3;
}

Vec3 ScannerSweep::Centre() const { return fieldCentre ? fieldCentre->WorldPosition() : Vec3{}; }

void ScannerSweep::ScanAsteroid(Asteroid* asteroid) {
    // Only an unscanned rock: a stale SCAN on a scanned or built rock would turn it back to Scanned.
    if (scanning || !asteroid || asteroid->State() != AsteroidState::Unscanned) return;
    gameObject().SetWorldPosition(asteroid->gameObject().WorldPosition());
    StartRoutine(Scan(asteroid));
}

void ScannerSweep::Hurry() {
    if (!scanning || skipped || !sweepsLeft_) return;
    CurrencyController* ledger = CurrencyController::Instance();
    if (!ledger || ledger->GetCurrency(CurrencyType::Diamonds) < hurryCost) return;
    ledger->AddCurrency(-double(hurryCost), CurrencyType::Diamonds, false);
    skipped = true;
    StatTracker::Increment("hurries", 1);
}

void ScannerSweep::ShowHurryButton(bool shown) {
    if (hurryButton) hurryButton->gameObject().SetActive(shown);
}

void ScannerSweep::SetDroneScale(float s) {
    if (drone) drone->localScale = {s, s, s};
}

void ScannerSweep::MoveDrone(Vec3 target, float dt) {
    if (!drone) return;
    drone->localPosition = mathf::Lerp(drone->localPosition, target, dt);
    const Vec3 p = drone->localPosition;
    drone->localRotation = std::atan2(-p.y, -p.x) * kRad2Deg - 90.0f;  // face the rock
}

void ScannerSweep::StartSweep(int sweep, int sweeps) {
    hurryCost = sweeps - sweep;
    CurrencyController* ledger = CurrencyController::Instance();
    const double gems = ledger ? ledger->GetCurrency(CurrencyType::Diamonds) : 0;
    if (hurryButton) hurryButton->interactable = gems >= hurryCost;
    if (hurryCostText) hurryCostText->SetText(CurrencyController::FormatToString(hurryCost));
}

Routine ScannerSweep::Scan(Asteroid* asteroid) {
    // Start. The hurry is priced from this scan at once: the grow below would otherwise offer the
    // previous scan's leftover price.
    const float distance = Vec3::Distance(asteroid->gameObject().WorldPosition(), Centre());
    const int sweeps = SweepCount(distance, TutorialCompleted());
    scanTarget = asteroid;
    ShowHurryButton(TutorialCompleted());
    skipped = false;
    scanning = true;
    sweepsLeft_ = true;
    StartSweep(0, sweeps);
    asteroid->SetState(AsteroidState::Scanning);
    percentComplete = 0;
    TutorialManager::OnTrigger("scan");
    OnScanActive().Raise(true);
    if (drone) {
        drone->localPosition = {};
        drone->SetActive(true);
    }
    SetDroneScale(0);
    if (progressRing) {
        progressRing->gameObject().SetActive(true);
        progressRing->SetFillAmount(0);
    }
    GameManager::RefreshCamera();

    // Grow. Progress is summed in double: float sums of 1/60 s frames fall short of 1 and 2 and would
    // add a frame to every step of the scan. (Inline rather than a child routine, which would resume
    // this one a frame late.)
    for (double t = 0; t < 1;) {
        t += double(time().deltaTime) * kGrowRate;
        SetDroneScale(kDroneScale * float(std::min(t, 1.0)));
        co_await NextFrame{};
    }
    SetDroneScale(kDroneScale);

    for (int i = 0; i < sweeps && !skipped; ++i) {
        StartSweep(i, sweeps);
        const float angle = random().Range(0.0f, 2 * kPi);
        const Vec3 target{std::cos(angle) * kSweepRadius, std::sin(angle) * kSweepRadius, 0};
        for (double t = 0; t < kSweepSeconds;) {
            const float dt = time().deltaTime;
            t += dt;
            MoveDrone(target, dt);
            percentComplete = float(std::min(1.0, (t + kSweepSeconds * i) / (kSweepSeconds * sweeps)));
            if (progressRing) progressRing->SetFillAmount(percentComplete);
            co_await NextFrame{};
            if (skipped) break;  // hurried: leave at once
        }
    }

    // Finish: nothing is left to hurry.
    sweepsLeft_ = false;
    if (progressRing) progressRing->SetFillAmount(1);
    ShowHurryButton(false);

    // Shrink.
    for (double t = 0; t < 1;) {
        t += double(time().deltaTime) * kGrowRate;
        SetDroneScale(kDroneScale * float(1 - std::min(t, 1.0)));
        co_await NextFrame{};
    }
    SetDroneScale(0);

    // End.
    if (progressRing) progressRing->gameObject().SetActive(false);
    if (drone) drone->SetActive(false);
    asteroid->SetState(AsteroidState::Scanned);
    StatTracker::Increment("scans", 1);
    TutorialManager::OnTrigger("scanning");
    OnScanActive().Raise(false);
    scanning = false;
    scanTarget = nullptr;
}

}  // namespace drift
