#pragma once
// The small panel over each asteroid: scan it, mine it with the station, build an outpost on it, and
// once scanned its composition (one TierProbability line per tier). It follows its asteroid on camera
// moves (AnchoredUI) and reacts to the asteroid's state, the scanner, the station's target and the
// outpost price.
#include <array>
#include <string>

#include "core/Tier.h"
#include "field/AsteroidState.h"
#include "panels/TierProbability.h"
#include "platform/engine/Event.h"
#include "ui/AnchoredUI.h"

namespace drift {

class Asteroid;
class Button;
class Text;

class ScanResults : public AnchoredUI {
public:
    Asteroid* selectedAsteroid = nullptr;
    std::array<TierProbability, kTierCount> tierProbabilities;  // Tier order

    // --- Links (any may be missing).
    Button* scanButton = nullptr;
    Button* buildButton = nullptr;
    Button* mineButton = nullptr;
    GameObject* compositionPanel = nullptr;
    Text* buildCostText = nullptr;

    // Binds the panel to its asteroid: follows it, listens to its state and shows its composition.
    void Setup(Asteroid* asteroid);

    // Reactions.
    void SetState(AsteroidState state);
    void CheckTarget(int target);
    void RefreshCost(double cost, double gold);
    void SetButton(bool scanActive);
    void SetBuildButtonAvailable(bool available);

    // The three buttons.
    void ScanAsteroid();
    void MineAsteroid();
    void Build();

    std::string TypeName() const override { return "ScanResults"; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    // During the tutorial a rock is scanned or built on only at the stage that asks for it: a player
    // who scanned every rock or built early would leave a later "scan" or "build" stage unreachable.
    bool TutorialAllows(const char* trigger) const;
    void ApplyInteractable();
    bool scanActive_ = false;
    bool affordable_ = true;
    void BindAsteroid();
    void UnbindAsteroid();
    void ShowMineButton(bool shown);
    bool StationTargetsThis() const;
    int AsteroidIndex() const;

    // A plain id rather than a ScopedSubscription: the asteroid owns the event, and at scene teardown it
    // may be gone before this panel, so only a live unbinding (OnDestroy) unsubscribes.
    Subscription stateSubscription_ = 0;
    ScopedSubscription<bool> scanSubscription_;
    ScopedSubscription<double, double> costSubscription_;
    ScopedSubscription<int> targetSubscription_;
};

}  // namespace drift
