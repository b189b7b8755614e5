/*
 * Drives the panel over one asteroid: which buttons and readouts show, and which buttons can be
 * pressed. Visibility follows the asteroid's state and the station's target, through SetState and
 * CheckTarget. Pressability is worked out separately in ApplyInteractable from the scanner's
 * activity, the last known affordability and the tutorial stage. The asteroid subscription lasts
 * from Setup until the asteroid is replaced or the panel destroyed, while the scanner, cost and
 * target subscriptions live only while the panel is enabled.
 */
#include "panels/ScanResults.h"

#include "core/CurrencyController.h"
#include "field/Asteroid.h"
#include "field/GameManager.h"
#include "field/GameManagerStatics.h"
#include "field/MiningStation.h"
#include "field/ScannerSweep.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "tutorial/TutorialManager.h"
#include "ui/AudioManager.h"

namespace drift {

void ScanResults::Setup(Asteroid* asteroid) {
    // This has to run before selectedAsteroid changes, since the old subscription can be removed
    // only through the old asteroid.
    UnbindAsteroid();
    selectedAsteroid = asteroid;
    if (!asteroid) return;
    SetTarget(&asteroid->gameObject());
    BindAsteroid();
    const auto& shares = asteroid->GetResourceYields();
    for (size_t i = 0; i < tierProbabilities.size(); ++i) {
        tierProbabilities[i].tier = static_cast<Tier>(i);
        tierProbabilities[i].Setup(shares[i]);
    }
    ScannerSweep* scanner = ScannerSweep::Instance();
    SetButton(scanner && scanner->scanning);
    // The event reports only later changes, so the present state is applied by hand.
    SetState(asteroid->State());
}

// Bound once per asteroid; while the panel is disabled the asteroid's changes are ignored, and enabling
// catches up with its state.
void ScanResults::BindAsteroid() {
    // A non-zero id means a subscription already exists; a second one would overwrite the id and
    // leave the first impossible to remove.
    if (!selectedAsteroid || stateSubscription_) return;
    stateSubscription_ = selectedAsteroid->OnStateChange.Subscribe([this](AsteroidState s) {
        if (isActiveAndEnabled()) SetState(s);
    });
}

void ScanResults::UnbindAsteroid() {
    if (selectedAsteroid && stateSubscription_) selectedAsteroid->OnStateChange.Unsubscribe(stateSubscription_);
    stateSubscription_ = 0;
}

void ScanResults::OnEnable() {
    AnchoredUI::OnEnable();
    Scene& s = scene();
    scanSubscription_.Bind(s.Statics<ScannerSweepStatics>().OnScanActive, [this](bool active) { SetButton(active); });
    costSubscription_.Bind(s.Statics<GameManagerStatics>().OnRefreshOutpostCost,
                           [this](double cost, double gold) { RefreshCost(cost, gold); });
    targetSubscription_.Bind(s.Statics<MiningStationStatics>().OnTargetAsteroid, [this](int t) { CheckTarget(t); });
    // Back on after being hidden: catch up with what the asteroid and the scanner did meanwhile.
    if (selectedAsteroid) SetState(selectedAsteroid->State());
    ScannerSweep* scanner = ScannerSweep::Instance();
    SetButton(scanner && scanner->scanning);
}

void ScanResults::OnDisable() {
    AnchoredUI::OnDisable();
    scanSubscription_.Reset();
    costSubscription_.Reset();
    targetSubscription_.Reset();
}

void ScanResults::OnDestroy() {
    OnDisable();
    UnbindAsteroid();
}

// Without an asteroid the index is -1.
int ScanResults::AsteroidIndex() const { return selectedAsteroid ? selectedAsteroid->Index() : -1; }

bool ScanResults::StationTargetsThis() const {
    MiningStation* station = MiningStation::Instance();
    return station && station->CurrentTarget() == AsteroidIndex();
}

void ScanResults::ShowMineButton(bool shown) {
    if (mineButton) mineButton->gameObject().SetActive(shown);
}

void ScanResults::SetState(AsteroidState state) {
    auto show = [](auto* widget, bool shown) {
        if (widget) widget->gameObject().SetActive(shown);
    };
    // An asteroid with an outpost still counts as scanned, so it can be mined, but its composition
    // is hidden because that panel shows in the Scanned state alone.
    const bool scanned = state == AsteroidState::Scanned || state == AsteroidState::OutpostBuilt;
    show(scanButton, state == AsteroidState::Unscanned);
    if (compositionPanel) compositionPanel->SetActive(state == AsteroidState::Scanned);
    // The mine button is hidden while the station already targets this asteroid, as choosing it
    // again would change nothing.
    ShowMineButton(scanned && !StationTargetsThis());
}

void ScanResults::CheckTarget(int target) {
    // A missing asteroid is treated as unscanned, which keeps the mine button hidden.
    const AsteroidState state = selectedAsteroid ? selectedAsteroid->State() : AsteroidState::Unscanned;
    const bool scanned = state != AsteroidState::Unscanned && state != AsteroidState::Scanning;
    // The comparison uses the target the event carries, where SetState asks the station for its
    // current one. With index 4, an event of 4 hides the button and an event of 7 brings it back
    // if the asteroid is scanned.
    ShowMineButton(scanned && target != AsteroidIndex());
}

void ScanResults::RefreshCost(double cost, double gold) {
    if (buildCostText) buildCostText->SetText(CurrencyController::FormatToString(cost));
    // Gold equal to the cost is enough. The result is kept because ApplyInteractable also runs
    // when no cost event has arrived.
    affordable_ = cost <= gold;
    ApplyInteractable();
}

void ScanResults::SetButton(bool scanActive) {
    scanActive_ = scanActive;
    ApplyInteractable();
}

bool ScanResults::TutorialAllows(const char* trigger) const {
    const TutorialManager* tutorial = scene().Instance<TutorialManager>();
    if (!tutorial || tutorial->TutorialCompleted()) return true;
    const TutorialStage* stage = tutorial->CurrentStage();
    // No current stage means no restriction; otherwise the stage's ID must match, so during
    // "build" a "scan" request is refused.
    return !stage || stage->ID == trigger;
}

void ScanResults::ApplyInteractable() {
    // The tutorial looked up once for both buttons (every panel asks on every frame).
    const TutorialManager* tutorial = scene().Instance<TutorialManager>();
    const bool anyStage = !tutorial || tutorial->TutorialCompleted();
    const TutorialStage* stage = anyStage ? nullptr : tutorial->CurrentStage();
    auto allows = [&](const char* trigger) { return anyStage || !stage || stage->ID == trigger; };
    // Both conditions must hold: a running scan blocks the button even at the "scan" stage, and a
    // different stage blocks it even when the scanner is idle.
    if (scanButton) scanButton->interactable = !scanActive_ && allows("scan");
    if (buildButton) buildButton->interactable = affordable_ && allows("build");
}

// Stages move on without telling the panels.
void ScanResults::Update() { ApplyInteractable(); }

void ScanResults::SetBuildButtonAvailable(bool available) {
    // This changes visibility only; whether a visible button can be pressed stays with
    // ApplyInteractable.
    if (buildButton) buildButton->gameObject().SetActive(available);
}

void ScanResults::ScanAsteroid() {
    // The stage is checked again at the action itself, so a call that does not come through the
    // button obeys the same rule, and a refused one makes no click.
    if (!TutorialAllows("scan")) return;
    AudioManager::Play("Click", 1);
    if (GameManager* manager = GameManager::Instance()) manager->ScanAsteroid(selectedAsteroid);
}

void ScanResults::MineAsteroid() {
    // The tutorial is told before the station gets its target, and also when there is no station.
    TutorialManager::OnTrigger("targetAsteroid");
    if (MiningStation* station = MiningStation::Instance()) station->SetTarget(AsteroidIndex());
}

void ScanResults::Build() {
    if (!TutorialAllows("build")) return;
    if (GameManager* manager = GameManager::Instance()) manager->BuildOutpost(AsteroidIndex());
}

}  // namespace drift
