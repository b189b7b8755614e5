/*
 * Covers the panel beside each asteroid and the composition lines in it. The line is tested alone
 * in a bare scene; the panel tests use the game manager's field with two rocks, reaching each
 * panel through the list of asteroid menus. They change the rock's state, the station's target, a
 * running scan or the gold, then check which buttons are shown and which can be pressed.
 */
#include <gtest/gtest.h>

#include <string>

#include "field/GameManagerFixture.h"
#include "panels/ScanResults.h"
#include "panels/TierProbability.h"
#include "platform/services/Services.h"
#include "platform/widgets/Button.h"

namespace drift::test {
namespace {

TEST(TierProbability, ShowsWholePercentAndNameOrHidesBelowOnePercent) {
    Scene scene;
    TierProbability line;
    line.tier = Tier::Uncommon;
    line.panel = scene.CreateObject("Line");
    line.label = line.panel->AddComponent<Text>();
    struct Case {
        double share;
        bool shown;
        const char* text;
    };
    // Shares are cut down to whole percents, not rounded: 0.456 gives 45%. The line shows from
    // 0.01 upwards, and 0.009 hides it.
    for (Case c : {Case{0.456, true, "45% UNCOMMON"}, Case{0.5, true, "50% UNCOMMON"}, Case{0.01, true, "1% UNCOMMON"},
                   Case{0.009, false, ""}, Case{0, false, ""}}) {
        // Cleared each time so that text from the previous case cannot be mistaken for this one's.
        line.label->SetText("");
        line.Setup(c.share);
        EXPECT_EQ(line.panel->activeSelf(), c.shown) << c.share;
        EXPECT_EQ(line.label->text, c.text) << c.share;
    }
}

struct ScanPanelFixture : GameManagerFixture {
    ScanResults* panel = nullptr;
    Asteroid* rock = nullptr;

    ScanPanelFixture() {
        // Rock 0 starts unscanned and rock 1 already scanned; the tests rely on both.
        AddAsteroids({Record({8, 0, 0}, "0.6,0.4,0,0,0", 0), Record({-8, 0, 0}, "1,0,0,0,0", 2)});
        scene.Step(kFrame);
        rock = gm->GetAsteroid(0);
        panel = panels->asteroidMenus.at(0);
    }
    // Tells whether a button is on screen at all; a shown button may still be disabled, which the
    // tests check through interactable.
    bool Shown(Button* b) const { return b->gameObject().activeSelf(); }
};

TEST(ScanResults, SetupFollowsTheRockAndFillsTheComposition) {
    ScanPanelFixture f;
    EXPECT_EQ(f.panel->selectedAsteroid, f.rock);
    EXPECT_EQ(f.panel->gameObject().WorldPosition(), (Vec3{8, 0, 0}));
    EXPECT_EQ(f.panel->tierProbabilities[0].label->text, "60% COMMON");
    EXPECT_EQ(f.panel->tierProbabilities[1].label->text, "40% UNCOMMON");
    EXPECT_FALSE(f.panel->tierProbabilities[2].panel->activeSelf());
}

// Which parts each state shows; the mine button also depends on the station's target.
TEST(ScanResults, StateDecidesWhatThePanelOffers) {
    ScanPanelFixture f;
    struct Case {
        AsteroidState state;
        bool scan, composition, mine;
    };
    // While scanning none of the three parts is shown. Once an outpost is built the composition
    // goes, but mining stays on offer because the station is not at this rock.
    for (Case c : {Case{AsteroidState::Unscanned, true, false, false}, Case{AsteroidState::Scanning, false, false, false},
                   Case{AsteroidState::Scanned, false, true, true}, Case{AsteroidState::OutpostBuilt, false, false, true}}) {
        f.rock->SetState(c.state);
        EXPECT_EQ(f.Shown(f.panel->scanButton), c.scan) << int(c.state);
        EXPECT_EQ(f.panel->compositionPanel->activeSelf(), c.composition) << int(c.state);
        EXPECT_EQ(f.Shown(f.panel->mineButton), c.mine) << int(c.state);
    }
}

TEST(ScanResults, MineButtonHidesWhileTheStationMinesThisRock) {
    ScanPanelFixture f;
    f.rock->SetState(AsteroidState::Scanned);
    f.panel->mineButton->Click();
    // The target is read only after the station has arrived.
    f.RunUntil([&] { return !f.station->moving; });
    EXPECT_EQ(f.station->CurrentTarget(), 0);
    EXPECT_FALSE(f.Shown(f.panel->mineButton));
    // A state change works out the buttons again, and it must not bring the mine button back while
    // the station is still here.
    f.rock->SetState(AsteroidState::OutpostBuilt);
    EXPECT_FALSE(f.Shown(f.panel->mineButton));
    // The other scanned rock's panel offers mining it.
    EXPECT_TRUE(f.Shown(f.panels->asteroidMenus.at(1)->mineButton));
    f.panels->asteroidMenus.at(1)->mineButton->Click();
    f.RunUntil([&] { return !f.station->moving; });
    EXPECT_TRUE(f.Shown(f.panel->mineButton));
    EXPECT_FALSE(f.Shown(f.panels->asteroidMenus.at(1)->mineButton));
    // An unscanned rock never offers mining.
    f.rock->SetState(AsteroidState::Unscanned);
    // Reports a target other than this rock, which would bring the button back if the rock were
    // scanned.
    f.panel->CheckTarget(5);
    EXPECT_FALSE(f.Shown(f.panel->mineButton));
}

TEST(ScanResults, ScanButtonStartsTheScanAndIsDisabledWhileAnyScanRuns) {
    ScanPanelFixture f;
    f.panel->scanButton->Click();
    EXPECT_EQ(f.rock->State(), AsteroidState::Scanning);
    EXPECT_EQ(f.scene.services().recordingAudio()->Keys(), (std::vector<std::string>{"Click"}));
    // An unscanned rock shows its scan button, so rock 1 is reset to see that button disabled by
    // the scan running on rock 0.
    f.gm->GetAsteroid(1)->SetState(AsteroidState::Unscanned);
    ScanResults* other = f.panels->asteroidMenus.at(1);
    EXPECT_FALSE(other->scanButton->interactable);
    f.RunUntil([&] { return f.rock->State() == AsteroidState::Scanned; });
    EXPECT_TRUE(other->scanButton->interactable);
    EXPECT_TRUE(f.panel->compositionPanel->activeSelf());
}

TEST(ScanResults, BuildButtonFollowsThePriceTickAndBuilds) {
    ScanPanelFixture f;
    f.rock->SetState(AsteroidState::Scanned);
    // One short of the price of 100, so the button must stay disabled after the tick.
    f.SetGold(99);
    f.scene.Advance(1.1);  // one tick of the game manager
    EXPECT_EQ(f.panel->buildCostText->text, "100");
    EXPECT_FALSE(f.panel->buildButton->interactable);
    f.SetGold(100);
    f.scene.Advance(1);
    EXPECT_TRUE(f.panel->buildButton->interactable);
    EXPECT_TRUE(f.panel->buildButton->Click());
    EXPECT_EQ(f.gm->GetOutpostCount(), 1);
    EXPECT_EQ(f.rock->State(), AsteroidState::OutpostBuilt);
    EXPECT_EQ(f.panel->buildCostText->text, "300");  // raised by the build itself
    // The build spent the gold and raised the price, and the button reflects that without waiting
    // for a tick.
    EXPECT_FALSE(f.panel->buildButton->interactable);
    // Unavailable means hidden, unlike a price out of reach, which only disables the button.
    f.panel->SetBuildButtonAvailable(false);
    EXPECT_FALSE(f.Shown(f.panel->buildButton));
}

}  // namespace
}  // namespace drift::test
