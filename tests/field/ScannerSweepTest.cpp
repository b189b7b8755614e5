/*
 * Checks the scan of an asteroid from start to finish: how many sweeps it takes, how the drone,
 * ring and button behave meanwhile, and when gems may cut it short. A scan grows the drone, runs
 * its sweeps, then shrinks the drone and marks the asteroid Scanned, all driven by scene steps.
 * Paying to hurry skips the remaining sweeps but not the shrinking. The fixture wires the scanner
 * by hand, puts the rock at a chosen distance from the field centre, and logs scan and tutorial
 * events in one list so that their order can be compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CurrencyController.h"
#include "field/Asteroid.h"
#include "field/ScannerSweep.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "tutorial/TutorialManager.h"

namespace drift {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

TEST(ScannerSweepCount, GrowsByTwoEveryFiveUnitsFromTheCentre) {
    struct Case {
        float distance;
        int sweeps;
    };
    // The count is 3 + 2 x ceil(distance / 5): a distance of 5 still gives 5 sweeps, 5.1 gives 7,
    // and 12 gives 3 + 2 x 3 = 9. While the tutorial is unfinished the distance is ignored and the
    // count is 4.
    for (Case c : {Case{0, 3}, Case{0.01f, 5}, Case{5, 5}, Case{5.1f, 7}, Case{10, 7}, Case{10.1f, 9}, Case{12, 9}})
        EXPECT_EQ(ScannerSweep::SweepCount(c.distance, true), c.sweeps) << c.distance;
    EXPECT_EQ(ScannerSweep::SweepCount(30, false), 4);
}

class ScannerSweepTest : public ::testing::Test {
protected:
    void Build(float distance, bool tutorialDone = true) {
        scene.Build([&] {
            ledger = scene.CreateObject("Ledger")->AddComponent<CurrencyController>();
            ledger->wasLoaded = true;
            tutorial = scene.CreateObject("Tutorial")->AddComponent<TutorialManager>();
            // A manager without stages counts as finished; one pending stage is enough to put the
            // scanner into its tutorial behaviour.
            if (!tutorialDone) {
                TutorialStage stage;
                stage.ID = "scan";
                tutorial->allStages = {stage};
            }
            GameObject* centre = scene.CreateObject("Centre");
            // The centre is kept away from the origin so that a distance measured from the wrong
            // place shows. A rock 5 units from the centre is about 7.6 from the origin, which
            // would give 7 sweeps instead of 5.
            centre->localPosition = {2, -3, 0};
            GameObject* root = scene.CreateObject("Scanner");
            scanner = root->AddComponent<ScannerSweep>();
            scanner->fieldCentre = centre;
            scanner->drone = root->CreateChild("Drone");
            scanner->drone->SetActive(false);
            scanner->progressRing = root->CreateChild("Ring")->AddComponent<Image>();
            scanner->progressRing->gameObject().SetActive(false);
            scanner->hurryButton = root->CreateChild("Hurry")->AddComponent<Button>();
            scanner->hurryButton->gameObject().SetActive(false);
            scanner->hurryCostText = scanner->hurryButton->gameObject().CreateChild("Cost")->AddComponent<Text>();
            GameObject* rock = scene.CreateObject("Rock");
            rock->localPosition = {2 + distance, -3, 0};
            asteroid = rock->AddComponent<Asteroid>();
        });
        // Both handlers write to the same list, which makes the order across the two events
        // visible. They capture this, so the subscriptions have to end with the fixture.
        active.Bind(ScannerSweep::OnScanActive(), [this](bool a) { events.push_back(a ? "active" : "inactive"); });
        triggers.Bind(TutorialManager::Statics().OnTriggerStage, [this](const std::string& id) { events.push_back(id); });
        scene.Step(kFrame);
    }
    void SetGems(double gems) { ledger->totalDiamonds = gems; }
    // Seconds from the start of the scan until the asteroid is Scanned.
    double RunScan() {
        const double start = scene.time().time;
        scanner->ScanAsteroid(asteroid);
        while (asteroid->State() != AsteroidState::Scanned && scene.time().time - start < 60) scene.Step(kFrame);
        return scene.time().time - start;
    }

    Scene scene;
    CurrencyController* ledger = nullptr;
    TutorialManager* tutorial = nullptr;
    ScannerSweep* scanner = nullptr;
    Asteroid* asteroid = nullptr;
    std::vector<std::string> events;
    // Declared after the scene and the list, so the subscriptions are released before either of
    // them is destroyed.
    ScopedSubscription<bool> active;
    ScopedSubscription<const std::string&> triggers;
};

// 12 units out: 9 sweeps of 2 s, plus a third of a second each to grow and to shrink the drone.
TEST_F(ScannerSweepTest, ScanLastsTwoSecondsPerSweepPlusTwoThirds) {
    Build(12);
    EXPECT_NEAR(RunScan(), 9 * 2 + 2.0 / 3, 2 * kFrame);
    EXPECT_FALSE(scanner->scanning);
    // The tutorial trigger "scan" comes before the active event, and "scanning" follows it. The
    // inactive event closes the run exactly once.
    EXPECT_EQ(events, (std::vector<std::string>{"scan", "active", "scanning", "inactive"}));
    EXPECT_FALSE(scanner->drone->activeSelf());
    EXPECT_FALSE(scanner->progressRing->gameObject().activeSelf());
    EXPECT_FALSE(scanner->hurryButton->gameObject().activeSelf());
}

TEST_F(ScannerSweepTest, DuringTheTutorialEveryScanHasFourSweepsAndNoHurry) {
    // Outside the tutorial a rock at 40 units would need 3 + 2 x 8 = 19 sweeps, so a result of 4
    // can only come from the tutorial rule.
    Build(40, false);
    scanner->ScanAsteroid(asteroid);
    EXPECT_FALSE(scanner->hurryButton->gameObject().activeSelf());
    scene.Step(kFrame);
    EXPECT_FALSE(scanner->hurryButton->gameObject().activeSelf());
    // One step has already run since the scan began, so the start is set back by a frame.
    const double start = scene.time().time - kFrame;
    while (asteroid->State() != AsteroidState::Scanned) scene.Step(kFrame);
    EXPECT_NEAR(scene.time().time - start, 4 * 2 + 2.0 / 3, 2 * kFrame);
}

// The drone grows to scale 2, circles the rock facing its centre, and the ring follows the progress.
TEST_F(ScannerSweepTest, DroneSweepsAroundTheRockWhileTheRingFills) {
    Build(5);  // 5 sweeps
    scanner->ScanAsteroid(asteroid);
    EXPECT_EQ(asteroid->State(), AsteroidState::Scanning);
    // The scanner moves onto the rock, so the drone's local position is its offset from the rock's
    // centre.
    EXPECT_EQ(scanner->gameObject().WorldPosition(), asteroid->gameObject().WorldPosition());
    EXPECT_TRUE(scanner->drone->activeSelf());
    scene.Advance(0.5);
    EXPECT_FLOAT_EQ(scanner->drone->localScale.x, 2);
    scene.Advance(5);  // 0.5 s + 5 s: inside the third sweep
    const Vec3 p = scanner->drone->localPosition;
    // The drone must be clear of the centre, or the direction checked next would be meaningless.
    EXPECT_GT((Vec3{p.x, p.y, 0}).Length(), 0.1f);
    // Pointing from the drone back to the rock and subtracting 90 degrees means that the drone's
    // local up axis faces the rock.
    EXPECT_NEAR(scanner->drone->localRotation, std::atan2(-p.y, -p.x) * kRad2Deg - 90, 1e-3);
    // Growing takes a third of a second and is not counted: 5.17 s of the 10 s of sweeps are done,
    // about 0.52.
    EXPECT_NEAR(scanner->percentComplete, (5.5 - 1.0 / 3) / 10, 0.01);
    EXPECT_FLOAT_EQ(scanner->progressRing->FillAmount(), scanner->percentComplete);
    // The price is one gem per sweep not yet finished, the current one included: two of five are
    // over, so 3.
    EXPECT_EQ(scanner->HurryCost(), 3);
    EXPECT_EQ(scanner->hurryCostText->text, "3");
}

TEST_F(ScannerSweepTest, SecondScanWhileOneRunsIsIgnored) {
    Build(12);
    scanner->ScanAsteroid(asteroid);
    GameObject* other = scene.CreateObject("Other");
    other->localPosition = {50, 50, 0};
    Asteroid* second = other->AddComponent<Asteroid>();
    scanner->ScanAsteroid(second);
    EXPECT_EQ(second->State(), AsteroidState::Unscanned);
    // The second request must neither mark the other rock nor pull the scanner away from the
    // first.
    EXPECT_EQ(scanner->gameObject().WorldPosition(), asteroid->gameObject().WorldPosition());
}

TEST_F(ScannerSweepTest, ScanHurriedWithExactGemsLeavesZeroAndEndsAtTheNextFrame) {
    Build(12);  // 9 sweeps
    SetGems(9);
    scanner->ScanAsteroid(asteroid);
    scene.Advance(0.5);
    // Half a second in, the first sweep has begun but none is finished, so all 9 are still
    // charged. Holding exactly 9 gems keeps the button usable.
    EXPECT_EQ(scanner->HurryCost(), 9);
    EXPECT_TRUE(scanner->hurryButton->interactable);
    scanner->Hurry();
    EXPECT_EQ(ledger->totalDiamonds, 0);
    EXPECT_TRUE(scanner->skipped);
    scanner->Hurry();  // already hurried: not paid twice
    EXPECT_EQ(ledger->totalDiamonds, 0);
    // Hurry only pays and sets the flag; the next step fills the ring and hides the button.
    scene.Step(kFrame);
    EXPECT_FLOAT_EQ(scanner->progressRing->FillAmount(), 1);
    EXPECT_FALSE(scanner->hurryButton->gameObject().activeSelf());
    const double start = scene.time().time;
    while (asteroid->State() != AsteroidState::Scanned) scene.Step(kFrame);
    EXPECT_NEAR(scene.time().time - start, 1.0 / 3, 2 * kFrame);  // only the shrink is left
}

TEST_F(ScannerSweepTest, HurryOneGemShortDoesNothing) {
    Build(12);
    SetGems(8);
    scanner->ScanAsteroid(asteroid);
    scene.Advance(0.5);
    EXPECT_FALSE(scanner->hurryButton->interactable);
    // Called directly, past the disabled button, because Hurry has to check the balance itself.
    scanner->Hurry();
    EXPECT_EQ(ledger->totalDiamonds, 8);
    EXPECT_FALSE(scanner->skipped);
    scene.Advance(5);
    EXPECT_EQ(asteroid->State(), AsteroidState::Scanning);
}

// Covers both idle cases, before any scan and after one has finished. A leftover price must not be
// charged in either.
TEST_F(ScannerSweepTest, HurryWithoutARunningScanPaysNothing) {
    Build(12);
    SetGems(20);
    scanner->Hurry();
    EXPECT_EQ(ledger->totalDiamonds, 20);
    RunScan();
    scanner->Hurry();  // the finished scan left a cost behind
    EXPECT_EQ(ledger->totalDiamonds, 20);
}

// A scan's first third of a second (the drone growing) used to offer the previous scan's last price.
TEST_F(ScannerSweepTest, HurryIsPricedFromTheRunningScanFromItsFirstFrame) {
    Build(12);  // 9 sweeps
    RunScan();  // leaves its last sweep's price (1) behind
    GameObject* rock = scene.CreateObject("Second");
    // Also 12 units from the centre, so the right price is again 9 and cannot be confused with the
    // leftover 1.
    rock->localPosition = {2 + 12, -3, 0};
    Asteroid* second = rock->AddComponent<Asteroid>();
    SetGems(20);
    scanner->ScanAsteroid(second);
    // Read before any step, so the price and its label must be set by ScanAsteroid itself.
    EXPECT_EQ(scanner->HurryCost(), 9);
    EXPECT_EQ(scanner->hurryCostText->text, "9");
    scene.Step(kFrame);  // growing
    scanner->Hurry();
    EXPECT_EQ(ledger->totalDiamonds, 11);
    while (second->State() != AsteroidState::Scanned && scene.time().time < 60) scene.Step(kFrame);
    EXPECT_EQ(second->State(), AsteroidState::Scanned);
}

// Once the sweeps are over (the drone shrinking) nothing is left to skip, so nothing is charged.
TEST_F(ScannerSweepTest, HurryAfterTheLastSweepPaysNothing) {
    Build(0);  // 3 sweeps, 6 s
    SetGems(20);
    scanner->ScanAsteroid(asteroid);
    // A third of a second to grow plus 6 s of sweeps, then 0.1 s into the shrinking, which lasts a
    // third of a second.
    scene.Advance(1.0 / 3 + 6 + 0.1);
    // Makes sure the scan is still running; otherwise the test would only repeat the idle case.
    ASSERT_TRUE(scanner->scanning);
    scanner->Hurry();
    EXPECT_EQ(ledger->totalDiamonds, 20);
    EXPECT_FALSE(scanner->skipped);
}

TEST_F(ScannerSweepTest, OnlyAnUnscannedRockIsScanned) {
    Build(12);
    // An asteroid already scanned or built on must not fall back to Scanning, so the state is
    // checked again after a second of steps.
    for (AsteroidState state : {AsteroidState::Scanned, AsteroidState::OutpostBuilt}) {
        asteroid->SetState(state);
        scanner->ScanAsteroid(asteroid);
        EXPECT_FALSE(scanner->scanning) << int(state);
        scene.Advance(1);
        EXPECT_EQ(asteroid->State(), state);
    }
}

}  // namespace
}  // namespace drift
