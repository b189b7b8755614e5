#pragma once
// One piece of debris: drifts and turns, trails particles, glints, and breaks up after its lifetime
// (its reward lost) unless the player claims it first. Reward and direction come from Setup.
#include <string>

#include "field/DebrisTemplate.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace drift {

class Debris : public Component {
public:
    double goldYield = 5;
    double diamondYield = 0;
    Vec3 movementDir{1, 0, 0};
    float driftSpeed = 1;
    float rotationSpeed = 30;  // degrees per second
    float lifetime = 30;       // seconds
    std::string trailID = "brownTrail";
    std::string burstID = "brownRock";
    float emissionCooldown = 0;
    Vec3 shineMin{-1.5f, -1.5f, 0};
    Vec3 shineMax{1.5f, 1.5f, 0};

    GameObject* body = nullptr;   // the turning visual
    GameObject* glint = nullptr;  // sweeps from shineMin to shineMax
    DebrisTemplate look;
    int kind = 0;

    void Setup(double gold, double gems, Vec3 position, Vec3 direction);
    // The player's tap: gold (5-7 coins) and gems for the vault (one picture per gem) fly as bursts
    // from the piece's screen position and are paid when they land; then sparkles and removes the
    // piece. Once only.
    void Claim();
    bool Claimed() const { return claimed_; }

protected:
    void Start() override;
    void Update() override;

private:
    Routine BreakUp();
    Routine GlintLoop();
    bool claimed_ = false;
};

}  // namespace drift
