/*
 * Runs a debris piece from its first frame to its removal. Start rolls its motion and lifetime and
 * launches two routines, one for the break-up timer and one for the glint, while Update moves,
 * turns and trails it. The piece ends either in BreakUp or in Claim, and claimed_ keeps the two
 * from both playing out.
 */
#include "field/Debris.h"

#include "core/CurrencyType.h"
#include "core/Sounds.h"
#include "field/EffectManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ICameraView.h"
#include "platform/engine/Scene.h"
#include "records/StatTracker.h"
#include "rewards/CoinBurster.h"

namespace drift {

namespace {
void Emit(const std::string& key, Vec3 position, int count) {
    // Particles are optional: without an effect manager the piece behaves the same, just without
    // them.
    if (EffectManager* effects = EffectManager::Instance()) effects->EmitAt(key, position, count);
}
}  // namespace

void Debris::Setup(double gold, double gems, Vec3 position, Vec3 direction) {
    goldYield = gold;
    diamondYield = gems;
    gameObject().SetWorldPosition(position);
    movementDir = direction;
}

void Debris::Start() {
    Random& r = random();
    driftSpeed = r.Range(0.75f, 1.25f);
    // The lifetime must be drawn before BreakUp starts, because that routine waits on it.
    lifetime = r.Range(20.0f, 60.0f);
    rotationSpeed = r.Range(20.0f, 90.0f);
    // About half of the pieces turn the other way.
    if (r.Value() <= 0.5f) rotationSpeed = -rotationSpeed;
    StartRoutine(BreakUp());
    StartRoutine(GlintLoop());
}

void Debris::Update() {
    float dt = time().deltaTime;
    emissionCooldown -= dt;
    if (emissionCooldown <= 0) {
        // The cooldown restarts at 0.2 s instead of carrying over the remainder, so a long frame
        // still emits one particle; the rate is at most about five per second.
        emissionCooldown = 0.2f;
        Emit(trailID, gameObject().WorldPosition(), 1);
    }
    if (body) body->localRotation += rotationSpeed * dt;
    gameObject().SetWorldPosition(gameObject().WorldPosition() + movementDir * (dt * driftSpeed));
}

Routine Debris::BreakUp() {
    co_await WaitSeconds{lifetime};
    // Claim has already requested the removal, so a timer that runs out afterwards must not add a
    // burst.
    if (claimed_) co_return;
    Emit(burstID, gameObject().WorldPosition(), 10);
    scene().Destroy(&gameObject());
}

Routine Debris::GlintLoop() {
    for (;;) {
        if (glint) glint->localPosition = shineMin;
        co_await WaitSeconds{3};
        // t adds up frame times, so one sweep lasts about a second, after a three-second rest at
        // shineMin.
        for (float t = 0; t < 1;) {
            t += time().deltaTime;
            if (glint) glint->localPosition = mathf::Lerp(shineMin, shineMax, t);
            co_await NextFrame{};
        }
    }
}

void Debris::Claim() {
    if (claimed_) return;
    // Set before any reward is paid, so that a second call returns early.
    claimed_ = true;
    StatTracker::Increment("debris", 1);
    Vec3 at = gameObject().WorldPosition();
    Vec2 screen = ICameraView::WorldToScreen(scene(), at);
    CoinBurster* burster = CoinBurster::Instance();
    // Warns only when there is a reward to lose; a piece worth nothing needs no burster.
    if (!burster && (goldYield > 0 || diamondYield > 0)) log().Warning("Debris claimed without a coin burster");
    if (burster && goldYield > 0) burster->NewBurst(CurrencyType::Gold, screen, random().Range(5, 8), goldYield);
    // The picture count drops any fraction while the amount keeps it: a yield of 2.5 shows 2
    // pictures and passes 2.5.
    if (burster && diamondYield > 0)
        burster->NewBurst(CurrencyType::Vault, screen, int(diamondYield), diamondYield);
    Sounds::Play(scene(), "Milestone", 1.0f);
    Emit("sparkleBurst", at, random().Range(10, 15));
    scene().Destroy(&gameObject());
}

}  // namespace drift
