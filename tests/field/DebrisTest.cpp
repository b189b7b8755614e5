/*
 * Follows pieces of debris from creation to their end, either claimed or broken up. DebrisManager
 * creates a piece with its gold and gems; a claim emits sparkles, plays a sound and hands the
 * amounts to CoinBurster, and the ledger and the vault change when the bursts land. The fixture
 * connects these parts in one scene with headless services, which record the sounds, and runs one
 * frame so that the managers have started before a test creates a piece.
 */
#include <gtest/gtest.h>

#include "core/CurrencyController.h"
#include "field/Debris.h"
#include "field/DebrisManager.h"
#include "field/EffectManager.h"
#include "field/ParticleEmitter.h"
#include "platform/engine/Scene.h"
#include "platform/services/Services.h"
#include "rewards/CoinBurster.h"
#include "rewards/Vault.h"
#include "support/GameSounds.h"
#include "support/RunUntil.h"
#include "ui/AudioManager.h"

namespace drift {
namespace {

// With a lifetime of 1000 seconds and room for 1000 particles, none dies or is refused during a
// test, so the live count equals the number emitted.
EffectDefinition LongLived(const char* key) {
    EffectDefinition d;
    d.effectID = key;
    d.minLifetime = d.maxLifetime = 1000;  // count what was emitted
    d.maxParticles = 1000;
    return d;
}

class DebrisFixture : public ::testing::Test {
protected:
    void SetUp() override {
        scene.SetServices(Services::Headless());
        GameObject* managers = scene.CreateObject("Managers");
        ledger = managers->AddComponent<CurrencyController>();
        vault = managers->AddComponent<Vault>();
        vault->setup = true;
        scene.Build([&] {
            burster = managers->AddComponent<CoinBurster>();
            burster->settings = BurstSettings::LoadFile(std::string(DRIFT_DATA_DIR) + "/bursts.json");
        });
        audioObject = scene.CreateObject("Audio");
        test::UseGameSounds(*audioObject->AddComponent<AudioManager>());
        effects = managers->AddComponent<EffectManager>();
        effects->SetEffects({LongLived("brownTrail"), LongLived("brownRock"), LongLived("sparkleBurst")});
        debrisManager = managers->AddComponent<DebrisManager>();
        DebrisTemplate rock;
        rock.name = "RockDebris";
        debrisManager->debrisTemplates = {rock};
        debrisManager->debrisParent = scene.CreateObject("DebrisLayer");
        scene.Step(1 / 60.f);  // managers start
        // Read after the managers have started, so that gold already in the ledger at that point
        // does not count as paid by a piece.
        goldBefore = ledger->CurrentGold();
    }
    int Live(const char* key) { return effects->GetEmitter(key)->LiveCount(); }
    int PiecesLeft() { return int(scene.FindAllObjectsOfType<Debris>().size()); }
    // The claim's bursts land about two seconds later.
    bool Landed() { return test::RunUntil(scene, [&] { return burster->InFlight().empty(); }, 3) >= 0; }

    Scene scene;
    CurrencyController* ledger = nullptr;
    Vault* vault = nullptr;
    CoinBurster* burster = nullptr;
    EffectManager* effects = nullptr;
    DebrisManager* debrisManager = nullptr;
    GameObject* audioObject = nullptr;
    double goldBefore = 0;
};

TEST_F(DebrisFixture, ClaimPaysGoldAndGemsThatThePieceCarries) {
    struct Case {
        double gold, gems;
    } cases[] = {{120, 0}, {0, 3}, {40, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.gold << " gold, " << c.gems << " gems");
        // The ledger, vault and emitters carry over from case to case, so each case measures from
        // its own starting values.
        double gold0 = ledger->CurrentGold();
        int vault0 = vault->gemsInVault;
        int sparkles0 = Live("sparkleBurst");
        Debris* d = debrisManager->CreateDebris(c.gold, c.gems, {1, 2, 0}, 0);
        ASSERT_NE(d, nullptr);
        // The piece needs a frame to start before it is claimed.
        scene.Step(1 / 60.f);
        d->Claim();
        d->Claim();  // a second tap in the same frame pays nothing more
        int sparkles = Live("sparkleBurst") - sparkles0;
        EXPECT_GE(sparkles, 10);
        EXPECT_LE(sparkles, 14);
        // Gold in 5 to 7 coins, gems one picture each, flying; paid when they land.
        int goldBursts = 0, gemBursts = 0;
        for (const CoinBurster::Flight& f : burster->InFlight()) {
            // One flight stands for the whole payment of a currency: toAdd holds the full 120,
            // however many of the 5 to 7 coins show it.
            if (f.type == CurrencyType::Gold) {
                ++goldBursts;
                EXPECT_GE(f.pictures, 5);
                EXPECT_LE(f.pictures, 7);
                EXPECT_EQ(f.toAdd, c.gold);
            }
            if (f.type == CurrencyType::Vault) {
                ++gemBursts;
                EXPECT_EQ(f.pictures, int(c.gems));
                EXPECT_EQ(f.toAdd, c.gems);
            }
        }
        // An amount of 0 must start no flight at all, not an empty one.
        EXPECT_EQ(goldBursts, c.gold > 0 ? 1 : 0);
        EXPECT_EQ(gemBursts, c.gems > 0 ? 1 : 0);
        // Right after the claim nothing has been paid yet; the same values are compared again
        // after landing.
        EXPECT_DOUBLE_EQ(ledger->CurrentGold(), gold0);
        EXPECT_EQ(vault->gemsInVault, vault0);
        scene.Step(1 / 60.f);
        EXPECT_EQ(PiecesLeft(), 0);
        ASSERT_TRUE(Landed());
        EXPECT_DOUBLE_EQ(ledger->CurrentGold() - gold0, c.gold);
        EXPECT_EQ(vault->gemsInVault - vault0, int(c.gems));
        EXPECT_DOUBLE_EQ(ledger->CurrentDiamonds(), 0);  // gems go to the vault, not the wallet
    }
    auto* audio = scene.services().recordingAudio();
    // Three cases with two calls to Claim each give three sounds, so the ignored second call is
    // silent and so is the landing.
    ASSERT_EQ(audio->plays.size(), 3u);
    EXPECT_EQ(audio->plays[0].key, "Milestone");
    EXPECT_EQ(audio->plays[0].volume, 1.0f);
}

TEST_F(DebrisFixture, ClaimSoundGoesThroughTheAudioManager) {
    scene.DestroyImmediate(audioObject);  // its mute and repeat rules decide; without it, silence
    Debris* d = debrisManager->CreateDebris(10, 0, {}, 0);
    scene.Step(1 / 60.f);
    d->Claim();
    // A piece must not play its sound directly through the services, and the missing manager must
    // not stop the payment.
    EXPECT_TRUE(scene.services().recordingAudio()->plays.empty());
    ASSERT_TRUE(Landed());
    EXPECT_DOUBLE_EQ(ledger->CurrentGold() - goldBefore, 10);
}

TEST_F(DebrisFixture, UnclaimedPieceBreaksUpAndPaysNothing) {
    Debris* d = debrisManager->CreateDebris(500, 5, {0, 0, 0}, 0);
    scene.Step(1 / 60.f);
    EXPECT_GE(d->lifetime, 20.0f);
    EXPECT_LE(d->lifetime, 60.0f);
    // The extra 0.1 seconds carries the piece past its end, whatever lifetime was rolled.
    scene.Advance(d->lifetime + 0.1);
    EXPECT_EQ(PiecesLeft(), 0);
    // Breaking up emits ten particles from the rock effect, where a claim uses the sparkles.
    EXPECT_EQ(Live("brownRock"), 10);
    EXPECT_DOUBLE_EQ(ledger->CurrentGold(), goldBefore);
    EXPECT_EQ(vault->gemsInVault, 0);
}

TEST_F(DebrisFixture, PieceDriftsTurnsTrailsAndGlints) {
    Debris* d = debrisManager->CreateDebris(1, 0, {2, 2, 0}, 0);
    // The direction is set on creation and has length 1, so the speed alone decides how far the
    // piece moves.
    EXPECT_NEAR(d->movementDir.Length(), 1.0f, 1e-5f);
    EXPECT_EQ(d->movementDir.z, 0.0f);
    scene.Step(1 / 60.f);  // start: rolls speed, spin and lifetime
    EXPECT_GE(d->driftSpeed, 0.75f);
    EXPECT_LE(d->driftSpeed, 1.25f);
    // The piece may turn either way, so the limits apply to the size of the spin and not to its
    // sign.
    EXPECT_GE(std::fabs(d->rotationSpeed), 20.0f);
    EXPECT_LE(std::fabs(d->rotationSpeed), 90.0f);
    Vec3 from = d->gameObject().WorldPosition();
    float turnedFrom = d->body->localRotation;
    scene.Advance(3.5);
    Vec3 moved = d->gameObject().WorldPosition() - from;
    // The piece moves in a straight line at constant speed: at 1 unit per second it covers 3.5
    // units here.
    EXPECT_NEAR(moved.Length(), d->driftSpeed * 3.5f, 0.05f);
    EXPECT_NEAR(moved.x / moved.Length(), d->movementDir.x, 1e-3f);
    EXPECT_NEAR(d->body->localRotation - turnedFrom, d->rotationSpeed * 3.5f, 1.0f);
    // 3.5 / 0.2 = 17.5, and the tolerance accepts 16 to 19, depending on where the first and last
    // puffs fall.
    EXPECT_NEAR(Live("brownTrail"), 3.5 / 0.2, 1.5);  // one every 0.2 s
    EXPECT_NEAR(d->glint->localPosition.x, 0.0f, 0.1f);  // half-way through its first sweep
    EXPECT_NEAR(d->glint->localPosition.y, 0.0f, 0.1f);
}

TEST_F(DebrisFixture, DirectionAndUnknownKind) {
    // The zero vector has no direction and cannot be divided by its length, so the result falls
    // back to the x axis.
    EXPECT_EQ(DebrisManager::DirectionFrom(0, 0), (Vec3{1, 0, 0}));
    // The length of (-3, 4) is 5, which gives -0.6 and 0.8.
    Vec3 d = DebrisManager::DirectionFrom(-3, 4);
    EXPECT_NEAR(d.x, -0.6f, 1e-6f);
    EXPECT_NEAR(d.y, 0.8f, 1e-6f);
    // The fixture has a single template, so 0 is the only kind it knows. An unknown kind gives a
    // null pointer and a log line, and callers have to check for null.
    EXPECT_EQ(debrisManager->CreateDebris(10, 0, {}, 1), nullptr);
    EXPECT_TRUE(scene.log().Contains("No debris template for kind 1"));
    EXPECT_EQ(PiecesLeft(), 0);
}

}  // namespace
}  // namespace drift
