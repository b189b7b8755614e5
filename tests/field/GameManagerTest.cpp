/*
 * Drives the field's GameManager through outposts, income, boosts, research, settings, the second
 * tick and the camera view, advancing a scene by hand so that timing depends on simulated frames.
 * Every test starts from FieldWithRocks: Build puts up an outpost and spends the whole balance,
 * and Staff gives that outpost a ship, from which an exact income follows. What the manager
 * announces goes through the shared GameManager::Statics(), so the tests bind scoped listeners
 * there and compare the recorded values. Gold is set or read after Build, because Build overwrites
 * the balance.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/CurrencyController.h"
#include "core/FieldIncomeStatics.h"
#include "core/GameTick.h"
#include "field/EffectManager.h"
#include "field/FieldMultipliers.h"
#include "field/GameManagerFixture.h"
#include "field/ParticleEmitter.h"
#include "fleet/ResearchManager.h"
#include "platform/services/Services.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "rewards/CoinBurster.h"
#include "support/RunUntil.h"
#include "ui/GaussianTest.h"
#include "ui/MultitabWindow.h"
#include "ui/ShopShortcut.h"
#include "ui/UIManager.h"
#include "ui/UIScreen.h"

namespace drift::test {
namespace {

constexpr float kFrame = GameManagerFixture::kFrame;

// A field of two rocks, one above the bay divider (y = -5.88) and one below it.
struct FieldWithRocks : GameManagerFixture {
    FieldWithRocks() {
        // Rock indices follow this list: 0 and 2 lie at y = -2, above the divider, and 1 lies at y
        // = -9, below it. Tests pick a rock by these numbers.
        AddAsteroids({Record({4, -2, 0}, "1,0,0,0,0", 2), Record({-3, -9, 0}, "1,0,0,0,0", 2),
                      Record({0, -2, 0}, "1,0,0,0,0", 2)});
        // This frame counts towards the first second tick, which the GameManagerTick test relies
        // on.
        scene.Step(kFrame);
    }
    // Builds on the rock with exactly the gold it costs; the outpost is returned.
    Outpost* Build(int rock) {
        // The price has to be read before building, since a successful build raises it. Any
        // earlier balance is replaced, so exactly zero is left afterwards.
        SetGold(gm->NextOutpostCost());
        gm->BuildOutpost(rock);
        // The newest outpost is the last in the list. If the build were refused while others
        // stand, this would return the previous outpost, so callers use rocks that are scanned and
        // still free.
        return gm->GetOutpost(gm->GetOutpostCount() - 1);
    }
    // Puts the first ship type (at the given mining speed) into slot 0 of the outpost.
    void Staff(Outpost* outpost, double miningSpeed) {
        // The template is changed before the ship is placed, because a ship already in a slot
        // keeps its old stats until OnShipUpgrade is raised for its type.
        catalogue->shipTemplates[0].miningSpeed = miningSpeed;
        outpost->SetShip(0, 0);
    }
};

TEST(GameManagerOutposts, CostsTripleForEachOutpostAndDoubleForEachLevel) {
    FieldWithRocks f;
    // The arguments are the outpost's number and its level, both from zero: 100 x 3^number x
    // 2^level. For (1, 3) that is 100 x 3 x 8 = 2400.
    EXPECT_DOUBLE_EQ(GameManager::OutpostCost(0, 0), 100);
    EXPECT_DOUBLE_EQ(GameManager::OutpostCost(0, 1), 200);
    EXPECT_DOUBLE_EQ(GameManager::OutpostCost(1, 3), 2400);
    EXPECT_DOUBLE_EQ(GameManager::OutpostCost(2, 0), 900);
    std::vector<double> next;
    for (int i = 0; i < 3; ++i) {
        // The price is recorded before each build, so the list holds what the first, second and
        // third outposts cost.
        next.push_back(f.gm->NextOutpostCost());
        f.Build(i);
    }
    EXPECT_EQ(next, (std::vector<double>{100, 300, 900}));
    // With three outposts standing the next is number 3 at level 0: 100 x 27 = 2700.
    EXPECT_DOUBLE_EQ(f.gm->NextOutpostCost(), 2700);
}

TEST(GameManagerOutposts, BuildingWithExactGoldLeavesZeroAndOneShortBuildsNothing) {
    FieldWithRocks f;
    // One hundredth under the first price of 100 must refuse the build and leave the balance as it
    // was.
    f.SetGold(99.99);
    f.gm->BuildOutpost(0);
    EXPECT_EQ(f.gm->GetOutpostCount(), 0);
    EXPECT_DOUBLE_EQ(f.Gold(), 99.99);
    f.gm->BuildOutpost(7);  // not in the field
    // Both listeners are bound after the refused attempts, so the lists hold just what the
    // successful build raises.
    std::vector<std::string> triggers;
    ScopedSubscription<const std::string&> t;
    t.Bind(TutorialManager::Statics().OnTriggerStage, [&](const std::string& id) { triggers.push_back(id); });
    std::vector<double> costs;
    ScopedSubscription<double, double> c;
    c.Bind(GameManager::Statics().OnRefreshOutpostCost, [&](double cost, double gold) {
        costs.push_back(cost);
        costs.push_back(gold);
    });

    Outpost* outpost = f.Build(0);
    ASSERT_NE(outpost, nullptr);
    EXPECT_EQ(f.Gold(), 0);
    // The event carries the price of the next outpost and the gold left after paying, so it has to
    // be raised once the outpost is counted and the gold is taken.
    EXPECT_EQ(costs, (std::vector<double>{300, 0}));
    EXPECT_EQ(triggers, (std::vector<std::string>{"build"}));
    EXPECT_EQ(f.gm->GetAsteroid(0)->State(), AsteroidState::OutpostBuilt);
    EXPECT_EQ(outpost->index, 0);
    // The index counts from zero while the displayed name counts from one.
    EXPECT_EQ(outpost->OutpostName(), "Outpost #1");
    EXPECT_EQ(f.gm->GetOutpostFromAsteroid(0), outpost);
    // Lookups without a match give null: rock 1 has no outpost, and there is no second outpost.
    EXPECT_EQ(f.gm->GetOutpostFromAsteroid(1), nullptr);
    EXPECT_EQ(f.gm->GetOutpost(1), nullptr);
    EXPECT_EQ(outpost->gameObject().WorldPosition(), (Vec3{4, -2, 0}));
    // These are the starting hold and cargo speed. CargoCap and CargoSpeed research replaces them
    // on standing outposts.
    EXPECT_DOUBLE_EQ(outpost->cargo.maxCapacity, 25);
    EXPECT_FLOAT_EQ(outpost->cargoSpeed, 2);
}

// Two taps on BUILD within a frame, or a stale SCAN on a built rock, must not give one rock two
// outposts or undo its outpost.
TEST(GameManagerOutposts, OneOutpostPerRockAndOnlyOnAScannedRock) {
    FieldWithRocks f;
    // Gold for many outposts rules out a refusal for lack of money, so the second build can fail
    // only because the rock is taken.
    f.SetGold(1e6);
    f.gm->BuildOutpost(0);
    f.gm->BuildOutpost(0);
    EXPECT_EQ(f.gm->GetOutpostCount(), 1);
    // One payment of 100 shows that the refused build took nothing.
    EXPECT_DOUBLE_EQ(f.Gold(), 1e6 - 100);

    f.gm->ScanAsteroid(f.gm->GetAsteroid(0));
    // Letting a second pass also catches a scan that would change the rock's state in a later
    // frame and not in the call itself.
    f.scene.Advance(1);
    EXPECT_EQ(f.gm->GetAsteroid(0)->State(), AsteroidState::OutpostBuilt);
    f.gm->BuildOutpost(0);
    EXPECT_EQ(f.gm->GetOutpostCount(), 1);

    // A rock that is not yet scanned refuses the build in both earlier states. Its state must stay
    // as set, so a refused tap neither finishes nor restarts a scan.
    for (AsteroidState state : {AsteroidState::Unscanned, AsteroidState::Scanning}) {
        f.gm->GetAsteroid(1)->SetState(state);
        f.gm->BuildOutpost(1);
        EXPECT_EQ(f.gm->GetOutpostCount(), 1) << int(state);
        EXPECT_EQ(f.gm->GetAsteroid(1)->State(), state);
    }
    EXPECT_DOUBLE_EQ(f.Gold(), 1e6 - 100);
}

TEST(GameManagerOutposts, RocksAboveTheDividerDockAtTheTopBay) {
    FieldWithRocks f;
    // The bay is chosen by the rock's height: y = -2 is above the divider at -5.88 and docks at
    // the top, y = -9 is below it and docks at the bottom.
    EXPECT_EQ(f.Build(0)->mainShip, f.gm->topBay);
    EXPECT_EQ(f.Build(1)->mainShip, f.gm->bottomBay);
}

TEST(GameManagerOutposts, MarkerFollowsTheOutpostAndOpensItsMenu) {
    FieldWithRocks f;
    std::vector<Outpost*> opened;
    f.gm->openOutpostMenu = [&](Outpost* o) { opened.push_back(o); };
    Outpost* outpost = f.Build(0);
    // The marker's name ends in the outpost's zero-based index, so the first outpost has
    // OutpostMarker0.
    GameObject* marker = f.scene.Find("Markers/OutpostMarker0");
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->WorldPosition(), (Vec3{4, -2, 0}));
    EXPECT_TRUE(marker->Find("Button")->GetComponent<Button>()->Click());
    EXPECT_EQ(opened, (std::vector<Outpost*>{outpost}));
}

TEST(GameManagerEconomy, PerMinuteLabelIsEmptyWithoutIncomeAndShowsSixtySeconds) {
    FieldWithRocks f;
    // A second tick falls within 1.1 s, so the empty label is the result of running with no income
    // and not just of a label nobody has refreshed yet.
    f.scene.Advance(1.1);
    EXPECT_EQ(f.gm->earningText->text, "");
    Outpost* outpost = f.Build(0);
    f.Staff(outpost, 5);  // 0.5 x 5 t/s of common rock = 2.5 gold a second
    EXPECT_DOUBLE_EQ(f.gm->GetTotalGPS(), 2.5);
    // The features below the field read the same figure through the per-scene query, until disabled.
    EXPECT_DOUBLE_EQ(f.scene.Statics<FieldIncomeStatics>().TotalGPS(), 2.5);
    f.scene.Advance(1);
    EXPECT_EQ(f.gm->earningText->text, "~150 per minute");
    // The argument is in seconds: 60 x 2.5 = 150, the same figure as the label.
    EXPECT_DOUBLE_EQ(f.gm->GetGoldEarned(60), 150);
    f.gm->gameObject().SetActive(false);
    EXPECT_DOUBLE_EQ(f.scene.Statics<FieldIncomeStatics>().TotalGPS(), 0);
}

TEST(GameManagerEconomy, EightHoursOfGoldAtTenPerSecondPays288000) {
    FieldWithRocks f;
    f.gm->cargoCapacity = 1000;  // the hold is never the bottleneck of the estimate
    // A speed of 20 gives 0.5 x 20 = 10 gold a second. Build has spent the whole balance, so the
    // final gold equals the payment alone.
    f.Staff(f.Build(0), 20);
    ASSERT_DOUBLE_EQ(f.gm->GetTotalGPS(), 10);
    f.gm->AddHoursOfGold(8);
    // 8 hours x 3600 s x 10 gold = 288000, and with no CoinBurster in the scene it is there as
    // soon as the call returns.
    EXPECT_DOUBLE_EQ(f.Gold(), 288000);
}

// Hours of gold fly in as a coin burst: the ledger shows no gain label of its own for them.
TEST(GameManagerEconomy, HoursOfGoldArePaidByTheCoinBurstWithoutALedgerGainLabel) {
    FieldWithRocks f;
    // With a burster in the scene the same payment is delayed: the gold arrives with the coins
    // instead of during AddHoursOfGold.
    CoinBurster* burster = f.scene.CreateObject("Bursts")->AddComponent<CoinBurster>();
    burster->settings = BurstSettings::LoadFile(std::string(DRIFT_DATA_DIR) + "/bursts.json");
    f.scene.Step(1 / 60.f);  // the burster's table of templates
    int labelsMade = 0;
    f.ledger->popoffParent = f.scene.CreateObject("GainLabels");
    // The factory counts the gain labels the ledger asks for. It makes a usable label, so a
    // wrongly requested one shows up in the count.
    f.ledger->popoffTemplate = [&labelsMade](Scene& s, GameObject* parent) {
        ++labelsMade;
        GameObject* label = s.CreateObject("GainLabel", parent);
        label->AddComponent<Text>();
        return label;
    };
    f.gm->cargoCapacity = 1000;
    f.Staff(f.Build(0), 20);
    f.SetGold(0);
    f.gm->AddHoursOfGold(8);
    EXPECT_DOUBLE_EQ(f.Gold(), 0) << "the coins are still flying";
    // The run has to end with no coins in flight before its limit of 3; a negative result means
    // that it did not.
    ASSERT_GE(test::RunUntil(f.scene, [&] { return burster->InFlight().empty(); }, 3), 0);
    EXPECT_DOUBLE_EQ(f.Gold(), 288000);
    EXPECT_EQ(labelsMade, 0);
}

TEST(GameManagerEconomy, FixMoneyRepairsOnlyGoldThatIsNotANumber) {
    FieldWithRocks f;
    f.gm->cargoCapacity = 1000;
    f.Staff(f.Build(0), 20);
    // The balance is set after Build and Staff, because Build would overwrite it. An ordinary
    // number must come through unchanged and without a message.
    f.SetGold(1234);
    f.gm->FixMoney();
    EXPECT_DOUBLE_EQ(f.Gold(), 1234);
    EXPECT_EQ(f.notifications->lastText(), "");
    // Both values absorb addition: NaN plus 288000 is still NaN, and infinity stays infinite. The
    // balance therefore has to be replaced, not topped up, to reach exactly 288000.
    for (double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        f.SetGold(bad);
        f.gm->FixMoney();
        EXPECT_DOUBLE_EQ(f.Gold(), 288000);
        EXPECT_EQ(f.notifications->lastText(), "SORRY ABOUT THAT!\nHOPEFULLY THIS SHOULD FIX IT");
    }
}

// Gold that loaded as not-a-number is replaced five seconds later by eight hours of the field's gold.
TEST(GameManagerEconomy, LedgerRecoveryFromBadGoldPaysEightHoursThroughTheGameManager) {
    FieldWithRocks f;
    f.gm->cargoCapacity = 1000;
    f.Staff(f.Build(0), 20);
    SaveData data;
    data.Set("gold", std::numeric_limits<double>::quiet_NaN());
    f.ledger->Load(SaveDataWrapper(data));
    // The checks stand on either side of the five-second delay: at 4.9 s the bad value is still
    // there, at 5.1 s it has been replaced.
    f.scene.Advance(4.9);
    // NaN is unequal even to itself, so an equality check could not recognise it here.
    EXPECT_TRUE(std::isnan(f.Gold()));
    f.scene.Advance(0.2);
    EXPECT_DOUBLE_EQ(f.Gold(), 288000);
}

TEST(GameManagerBoosts, EachBoostSetsItsMultiplierAndDisablingRestoresOne) {
    FieldWithRocks f;
    FieldMultipliers& m = FieldMultipliers::Of(f.scene);
    // Efficiency is given as a percentage to add, so 50 becomes 1 + 50 / 100 = 1.5. The other
    // boosts take the factor itself.
    f.gm->EnableBoost(BoostType::Efficiency, 50);
    EXPECT_DOUBLE_EQ(m.efficiencyMult, 1.5);
    f.gm->EnableBoost(BoostType::MineSpeed, 3);
    EXPECT_DOUBLE_EQ(m.globalMineSpeedMult, 3);
    f.gm->EnableBoost(BoostType::CargoSpeed, 2.5);
    EXPECT_DOUBLE_EQ(m.cargoShipSpeedMult, 2.5);
    f.gm->EnableBoost(BoostType::Tap, 4);
    // The tap boost goes to the mining station's own multiplier and not to the FieldMultipliers
    // shared by the scene.
    EXPECT_DOUBLE_EQ(f.station->multiplier, 4);
    for (BoostType t : {BoostType::Tap, BoostType::MineSpeed, BoostType::CargoSpeed, BoostType::Efficiency})
        f.gm->DisableBoost(t);
    EXPECT_DOUBLE_EQ(m.efficiencyMult, 1);
    EXPECT_DOUBLE_EQ(m.globalMineSpeedMult, 1);
    EXPECT_DOUBLE_EQ(m.cargoShipSpeedMult, 1);
    EXPECT_DOUBLE_EQ(f.station->multiplier, 1);
}

TEST(GameManagerBoosts, DoubleIncomeDoublesRealIncomeAndSparklesOverOutposts) {
    FieldWithRocks f;
    f.scene.Build([&] {
        EffectDefinition sparkle;
        sparkle.effectID = "sparkleBurst";
        sparkle.maxParticles = 100;
        // A lifetime of 10 s outlasts the 4 s simulated here, so the live count equals the number
        // of particles emitted so far. The limit of 100 is far above what can appear.
        sparkle.minLifetime = sparkle.maxLifetime = 10;
        f.scene.CreateObject("Effects")->AddComponent<EffectManager>()->allEffects = {sparkle};
    });
    f.Build(0);
    f.gm->SetBonusActive(true);
    EXPECT_DOUBLE_EQ(f.gm->IncomeMultiplier(), 2);
    // The bonus is kept out of the global multiplier, so code that reads GlobalMultiplier does not
    // see the doubling.
    EXPECT_DOUBLE_EQ(f.gm->GlobalMultiplier(), 1);
    f.scene.Advance(2);
    // Two seconds hold 3 intervals of 0.66 s or 6 of 0.33 s. One more burst at the start gives the
    // range of 4 to 7.
    const int sparkles = EffectManager::Instance()->GetEmitter("sparkleBurst")->LiveCount();
    EXPECT_GE(sparkles, 4);  // one burst every 0.33..0.66 s
    EXPECT_LE(sparkles, 7);
    f.gm->SetBonusActive(false);
    EXPECT_DOUBLE_EQ(f.gm->IncomeMultiplier(), 1);
    f.scene.Advance(2);
    // Earlier sparkles are still alive, so the count cannot fall. The extra one allows for a burst
    // that was already due when the bonus ended.
    EXPECT_LE(EffectManager::Instance()->GetEmitter("sparkleBurst")->LiveCount(), sparkles + 1);
    // The double event doubles income by its own switch, leaving boostActive false.
    f.gm->SetDoubleEvent(true);
    EXPECT_DOUBLE_EQ(f.gm->IncomeMultiplier(), 2);
    EXPECT_FALSE(f.gm->Boosts().boostActive);
}

TEST(GameManagerResearch, ResearchEventsReachTheFieldWhileEnabled) {
    FieldWithRocks f;
    Outpost* outpost = f.Build(0);
    // The arguments are the research type, its new value and its level. The value replaces the old
    // one, and it must reach the outpost already standing as well as the manager.
    ResearchManager::OnResearchUpgrade().Raise(ResearchType::CargoCap, 80, 1);
    EXPECT_DOUBLE_EQ(f.gm->cargoCapacity, 80);
    EXPECT_DOUBLE_EQ(outpost->cargo.maxCapacity, 80);
    // The load event takes the same route as the upgrade event, so restored research also applies
    // to existing outposts.
    ResearchManager::OnResearchLoaded().Raise(ResearchType::CargoSpeed, 3.5, 2);
    EXPECT_DOUBLE_EQ(f.gm->cargoSpeed, 3.5);
    EXPECT_FLOAT_EQ(outpost->cargoSpeed, 3.5f);
    // Both tap researches end up in the mining station and leave the outposts alone.
    ResearchManager::OnResearchUpgrade().Raise(ResearchType::TapSpeed, 7, 3);
    ResearchManager::OnResearchUpgrade().Raise(ResearchType::TapEfficiency, 24.5, 3);
    EXPECT_DOUBLE_EQ(f.station->miningSpeed, 7);
    EXPECT_DOUBLE_EQ(f.station->maxEfficiency, 24.5);

    // Disabling the manager's object must end its listening, so the value of 500 raised next
    // changes nothing and the capacity stays at 80.
    f.gm->gameObject().SetActive(false);
    ResearchManager::OnResearchUpgrade().Raise(ResearchType::CargoCap, 500, 2);
    EXPECT_DOUBLE_EQ(f.gm->cargoCapacity, 80);
}

TEST(GameManagerResearch, SensorRangeAddsTheNextRingAndWidensTheFogOverFiveSeconds) {
    FieldWithRocks f;
    f.gm->View().currentRadius = 30;
    std::vector<float> zooms;
    ScopedSubscription<float> z;
    z.Bind(GameManager::Statics().OnZoomChange, [&](float zoom) { zooms.push_back(zoom); });
    f.gm->UpgradeResearch(ResearchType::SensorRange, 0, 1);
    EXPECT_EQ(f.gm->AsteroidCount(), 3 + 3);
    // The new rocks are appended after the original three, so existing indices stay valid. They
    // lie between 16 and 24 units from the origin, with a small allowance for float rounding.
    for (int i = 3; i < 6; ++i) {
        const Vec3 p = f.gm->GetAsteroid(i)->gameObject().WorldPosition();
        EXPECT_GE(p.Length(), 16 - 1e-3);
        EXPECT_LE(p.Length(), 24 + 1e-3);
        EXPECT_EQ(f.gm->GetAsteroid(i)->Index(), i);
        EXPECT_EQ(f.gm->GetAsteroid(i)->State(), AsteroidState::Unscanned);
    }
    // The panels keep one menu per rock, so the list has to grow together with the field.
    EXPECT_EQ(f.panels->asteroidMenus.size(), 6u);
    f.scene.Advance(2.5);
    // Going from 30 to 45 in 5 s is 3 units a second, so the tolerance of 0.2 allows less than a
    // tenth of a second of error.
    EXPECT_NEAR(f.gm->FogRadius(), 37.5, 0.2);  // half way from 30 to 45
    // This brings the total to 5.1 s, just past the end, where the radius must rest on 45 without
    // overshooting.
    f.scene.Advance(2.6);
    EXPECT_FLOAT_EQ(f.gm->FogRadius(), 45);
    EXPECT_GT(zooms.size(), 250u);  // the camera is refreshed every frame of the widening

    f.gm->UpgradeResearch(ResearchType::SensorRange, 0, 2);  // beyond the table: nothing
    EXPECT_EQ(f.gm->AsteroidCount(), 6);
    f.gm->LoadResearch(ResearchType::SensorRange, 0, 0);  // at load: the radius only, at once
    EXPECT_EQ(f.gm->AsteroidCount(), 6);
    EXPECT_FLOAT_EQ(f.gm->FogRadius(), 30);
}

TEST(GameManagerSettings, QualityIsCutToAWholeLevelThatSetsBlurAndFrameRate) {
    FieldWithRocks f;
    // The screen stack applies the quality's blur.
    UIManager* ui = f.scene.CreateObject("UI")->AddComponent<UIManager>();
    GaussianTest* blur = ui->gaussian = f.scene.CreateObject("Blur")->AddComponent<GaussianTest>();
    struct Case {
        float value;
        int quality;
        bool blur;
        int frameRate;
    };
    // The values 1.7 and 0.9 tell cutting from rounding, which would give 2 and 1. Level 5 is kept
    // as it is, yet gets the same blur and frame rate as level 0.
    for (Case c : {Case{1.7f, 1, false, 45}, Case{2, 2, true, 60}, Case{0.9f, 0, false, 30}, Case{5, 5, false, 30}}) {
        f.gm->SetQuality(c.value);
        EXPECT_EQ(f.gm->Settings().quality, c.quality) << c.value;
        EXPECT_EQ(blur->useBlur, c.blur) << c.value;
        EXPECT_EQ(f.scene.time().targetFrameRate, c.frameRate) << c.value;
    }
}

TEST(GameManagerSettings, DeveloperWindowOpensOnSpaceOrFourFingersOnlyInDevMode) {
    FieldWithRocks f;
    UIScreen* developerWindow = nullptr;
    f.scene.Build([&] {
        developerWindow = f.scene.CreateObject("Dev")->AddComponent<UIScreen>();
        developerWindow->gameObject().SetActive(false);
        f.gm->Settings().developerWindow = developerWindow;
    });
    // Space is tried first with developer mode off, so the key on its own must do nothing.
    f.scene.input().PressKey(Key::Space);
    f.scene.Step(kFrame);
    EXPECT_FALSE(developerWindow->IsOpen());
    // The key is released before developer mode goes on, so the touches alone can open the window
    // later.
    f.scene.input().ReleaseKey(Key::Space);
    f.gm->SetDevMode(true);
    EXPECT_EQ(f.notifications->lastText(), "DEV MODE ENABLED");
    // Three fingers are one too few; the next step with four must open the window.
    f.scene.input().SetTouches(std::vector<Touch>(3));
    f.scene.Step(kFrame);
    EXPECT_FALSE(developerWindow->IsOpen());
    f.scene.input().SetTouches(std::vector<Touch>(4));
    f.scene.Step(kFrame);
    EXPECT_TRUE(developerWindow->IsOpen());
    // The message line's "Radar" came first; then the window's click.
    auto plays = f.scene.services().recordingAudio()->plays;
    // The search works on a local copy of the plays, and it looks for the key because the click is
    // not the first sound recorded.
    auto click = std::find_if(plays.begin(), plays.end(), [](const AudioPlay& p) { return p.key == "Click"; });
    ASSERT_NE(click, plays.end());
    EXPECT_FLOAT_EQ(click->volume, 0.5f);
}

TEST(GameManagerSettings, ShopOpensOnItsSecondTabOnlyInTheSystemViewAfterTheTutorialWithNoMenu) {
    FieldWithRocks f;
    UIScreen* other = nullptr;
    ShopShortcut* shortcut = nullptr;  // the interface's side of OpenOnShop
    f.scene.Build([&] {
        GameObject* ui = f.scene.CreateObject("UI");
        ui->AddComponent<UIManager>();
        shortcut = ui->AddComponent<ShopShortcut>();
        GameObject* shop = f.scene.CreateObject("Shop");
        shortcut->shopScreen = shop->AddComponent<UIScreen>();
        shortcut->shopWindow = shop->AddComponent<MultitabWindow>();
        for (int i = 0; i < 2; ++i)
            shortcut->shopWindow->tabs.push_back({shop->CreateChild("Button")->AddComponent<Button>(), shop->CreateChild("Page")});
        shop->SetActive(false);
        other = f.scene.CreateObject("Other")->AddComponent<UIScreen>();
        other->gameObject().SetActive(false);
    });
    // The camera hook captures this flag by reference, so changing it below changes the answer at
    // the next OpenOnShop.
    bool systemView = false;
    GameManager::Statics().camera.inCloseSystemView = [&] { return systemView; };
    // Each refused call has one condition wrong: first the view, then another open screen, then
    // the unfinished tutorial. The last call has all three right and opens the shop.
    f.gm->OpenOnShop();
    EXPECT_FALSE(shortcut->shopScreen->IsOpen());
    systemView = true;
    other->Open();
    f.gm->OpenOnShop();
    EXPECT_FALSE(shortcut->shopScreen->IsOpen());
    // The other screen has to be closed at once, or it would still block the next call and hide
    // the effect of the tutorial flag.
    other->CloseInstant();
    f.tutorial->tutorialCompleted = false;
    f.gm->OpenOnShop();
    EXPECT_FALSE(shortcut->shopScreen->IsOpen());
    f.tutorial->tutorialCompleted = true;
    f.gm->OpenOnShop();
    EXPECT_TRUE(shortcut->shopScreen->IsOpen());
    EXPECT_TRUE(shortcut->shopWindow->tabs[1].tabView->activeSelf());
    EXPECT_FALSE(shortcut->shopWindow->tabs[0].tabView->activeSelf());
}

TEST(GameManagerTick, RaisesTheSecondTickAndTheOutpostPriceOncePerSecond) {
    FieldWithRocks f;  // one frame already ran
    int seconds = 0;
    std::vector<double> costs;
    ScopedSubscription<> s;
    // The listeners are bound after the fixture's first frame, so whatever that frame raised is
    // not counted.
    s.Bind(GameTick::Of(f.scene).OnSecondUpdate, [&] { ++seconds; });
    ScopedSubscription<double, double> c;
    c.Bind(GameManager::Statics().OnRefreshOutpostCost, [&](double cost, double) { costs.push_back(cost); });
    f.scene.Step(kFrame);
    EXPECT_EQ(seconds, 1);  // two frames after creation
    f.scene.Advance(3);
    // One tick from the second frame and three from the next 3 s make four.
    EXPECT_EQ(seconds, 4);
    // No outpost is built, so the price stays at 100. Four entries match the four ticks, one price
    // per tick.
    EXPECT_EQ(costs, (std::vector<double>{100, 100, 100, 100}));
}

TEST(GameManagerView, ZoomAndCameraMovesKeepTheFogAndBackgroundInStep) {
    FieldWithRocks f;
    f.scene.Build([&] {
        f.gm->View().background = f.scene.CreateObject("Background");
        f.gm->View().fogObject = f.scene.CreateObject("Fog");
    });
    f.gm->View().currentRadius = 20;
    // A camera 10 units high centred on (5, 0), on a screen half as wide as high.
    GameManager::Statics().camera.screenAspect = [] { return 0.5f; };
    // At size 10 and aspect 0.5 the view reaches 5 units to either side, so centring it on x = 5
    // puts the field's centre exactly on the left edge.
    GameManager::MoveCamera({5, 0, 0});
    GameManager::ChangeZoom(10);
    EXPECT_FLOAT_EQ(f.gm->View().fog.backgroundCameraSize, 0.4f);
    EXPECT_EQ(f.gm->View().background->localScale, (Vec3{20, 20, 1}));
    EXPECT_EQ(f.gm->View().fogObject->localScale, (Vec3{20, 20, 1}));
    // The field's centre (0, 0) is on the view's left edge (viewport x 0); x' = (1 - a) / 2 + a x 0.
    EXPECT_FLOAT_EQ(f.gm->View().fog.revealer[0], 0.25f);
    EXPECT_FLOAT_EQ(f.gm->View().fog.revealer[1], 0.5f);
    EXPECT_FLOAT_EQ(f.gm->View().fog.revealer[3], 1.0f);  // 20 / 10 x 0.5
    GameManager::MoveCamera({0, 5, 0});
    EXPECT_EQ(f.gm->View().fog.backgroundPosition, (Vec3{0, 5, 0}));
    // Now the field's centre is in the middle across, giving 0.25 + 0.5 x 0.5 = 0.5. It lies 5
    // units below the camera in a view 20 units high, a quarter of the way up, hence 0.25 next.
    EXPECT_FLOAT_EQ(f.gm->View().fog.revealer[0], 0.5f);
    EXPECT_FLOAT_EQ(f.gm->View().fog.revealer[1], 0.25f);
    EXPECT_FLOAT_EQ(f.gm->View().fog.revealer[3], 1.0f);
    // Moving the camera leaves its size alone, which is also why the fourth revealer value stayed
    // at 1.
    EXPECT_FLOAT_EQ(GameManager::CameraSize(), 10);
}

}  // namespace
}  // namespace drift::test
