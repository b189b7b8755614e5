/*
 * Drives the asteroid list through its buttons and compares row order, texts and visible buttons
 * with the state of the field. AsteroidList fills the field, opens the screen and steps one frame,
 * so a test starts with its rows in place. Rows are redrawn about once a second, which is why many
 * checks first advance the scene by 1.05 s. Order is read from the rows' places under the list
 * object, whereas a single row is reached by its name.
 */
#include "panels/AsteroidMenu.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "panels/AsteroidFacts.h"
#include "panels/AsteroidSlot.h"
#include "panels/PanelFixture.h"
#include "ui/UIScreen.h"

namespace drift::test {
namespace {

constexpr float kFrame = GameManagerFixture::kFrame;
const std::string kList = "Screens/AsteroidScreen/AsteroidMenu/Scroll/List";

struct AsteroidList : PanelFixture {
    explicit AsteroidList(const std::vector<std::string>& rocks) {
        AddAsteroids(rocks);
        ButtonAt("HUD/AsteroidsButton")->Click();
        scene.Step(kFrame);
    }
    // Asteroid indices in the order the rows are shown.
    std::vector<int> Shown() {
        std::vector<int> order;
        GameObject* list = At(kList);
        // Child order is what the player sees, while the number in a slot's name stays with its
        // asteroid. With rocks at 8 and 4, Shown gives {1, 0}, yet Row(0) is still the row of rock
        // 0.
        for (int i = 0; i < list->childCount(); ++i) order.push_back(list->GetChild(i)->GetComponent<AsteroidSlot>()->Index());
        return order;
    }
    std::string Row(int k) { return kList + "/Slot" + std::to_string(k); }
};

// A state of 0 gives an unscanned rock and 2 a scanned one. Among scanned rocks, the shares
// "0,1,0,0,0" rank above "1,0,0,0,0" by yield.
std::string Rock(Vec3 p, const char* shares = "1,0,0,0,0", int state = 0) { return GameManagerFixture::Record(p, shares, state); }

TEST(AsteroidMenu, DistanceIsShownInTenthsWithHalvesToTheEvenNeighbour) {
    struct Case {
        float distance;
        const char* text;
    };
    // 12.25 and 12.75 are exact in binary, so they are true halves of a tenth: 122.5 goes down to
    // the even 122, 127.5 up to 128. A whole result drops its decimal, so 7.04 reads 7.
    for (const Case& c : {Case{12.25f, "DISTANCE: 12.2m"}, Case{12.75f, "DISTANCE: 12.8m"}, Case{5, "DISTANCE: 5m"},
                          Case{7.04f, "DISTANCE: 7m"}, Case{7.06f, "DISTANCE: 7.1m"}})
        EXPECT_EQ(AsteroidFacts::DistanceText(c.distance), c.text) << c.distance;
    AsteroidList f({Rock({12.25f, 0, 0})});
    EXPECT_EQ(f.TextAt(f.Row(0) + "/Distance")->text, "DISTANCE: 12.2m");
}

// New rocks get their rows on the next refresh and the whole list is sorted again; a refresh that
// adds nothing leaves the order as it is.
TEST(AsteroidMenu, NewAsteroidGetsARowAndTheListIsSortedAgain) {
    AsteroidList f({Rock({8, 0, 0}), Rock({0, 4, 0})});
    EXPECT_EQ(f.Shown(), (std::vector<int>{1, 0}));
    // Puts the farther rock first by hand. A refresh that sorted without need would bring back {1,
    // 0}, so the order serves as the marker that it did not.
    f.At(f.Row(0))->SetAsFirstSibling();
    f.asteroidList->Refresh();
    EXPECT_EQ(f.Shown(), (std::vector<int>{0, 1}));

    // At distance 6 the new rock belongs between those at 4 and 8, so appending its row without
    // sorting would fail the check below.
    f.AddAsteroids({Rock({0, -6, 0})});
    f.scene.Advance(1.05);  // the list's once-a-second refresh
    EXPECT_EQ(f.Shown(), (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(f.asteroidList->slots.size(), 3u);
}

// A list shown again redraws at once instead of showing its rows as they were when it was closed.
TEST(AsteroidMenu, ReopenedListShowsTheFieldAsItIsNow) {
    AsteroidList f({Rock({5, 0, 0})});
    UIScreen* screen = f.At("Screens/AsteroidScreen")->GetComponent<UIScreen>();
    f.scene.Advance(0.5);
    EXPECT_EQ(f.TextAt(f.Row(0) + "/Status")->text, "STATUS: <color=red>>>UNSCANNED<<</color>");
    screen->CloseInstant();
    f.gm->GetAsteroid(0)->SetState(AsteroidState::Scanned);
    // Opening, closing and reopening take about 0.7 s in all, too short for the once-a-second
    // refresh to be what updates the row.
    f.scene.Advance(0.2);
    f.ButtonAt("HUD/AsteroidsButton")->Click();
    f.scene.Step(kFrame);
    EXPECT_EQ(f.TextAt(f.Row(0) + "/Status")->text, "STATUS: <color=green>>>SCANNED<<</color>");
    EXPECT_TRUE(f.At(f.Row(0) + "/BuildButton")->activeSelf());
}

TEST(AsteroidMenu, EqualDistancesKeepTheirOrder) {
    // Rocks 0, 1 and 3 are all 5 away and must stay in index order behind rock 2 at distance 3.
    AsteroidList f({Rock({5, 0, 0}), Rock({0, -5, 0}), Rock({3, 0, 0}), Rock({-5, 0, 0})});
    EXPECT_EQ(f.Shown(), (std::vector<int>{2, 0, 1, 3}));
}

// Mining, ready, scanned, scanning, unscanned; each group by descending yield, and the unscanned
// (all of yield 0) in list order.
TEST(AsteroidMenu, StatusSortPutsMiningFirstAndUnscannedLast) {
    AsteroidList f({Rock({6, 0, 0}), Rock({7, 0, 0}), Rock({8, 0, 0}, "1,0,0,0,0", 2), Rock({9, 0, 0}, "0,1,0,0,0", 2),
                    Rock({10, 0, 0}, "1,0,0,0,0", 2), Rock({11, 0, 0}, "1,0,0,0,0", 2), Rock({12, 0, 0})});
    f.Build(4);
    // The ship is what sets rock 5 apart as mining; rock 4 has an outpost without one and counts
    // as ready.
    f.Build(5)->SetShip(0, 0);
    f.gm->ScanAsteroid(f.gm->GetAsteroid(6));
    ASSERT_EQ(f.gm->GetAsteroid(6)->State(), AsteroidState::Scanning);

    f.asteroidList->SetSortMode(AsteroidSortMode::Status);
    EXPECT_EQ(f.Shown(), (std::vector<int>{5, 4, 3, 2, 6, 0, 1}));
    f.asteroidList->SetSortMode(AsteroidSortMode::Yield);
    // Rocks 2, 4 and 5 have equal yields and come out in index order although the status sort had
    // just shown them as 5, 4, 2. Ties therefore do not depend on the order shown before.
    EXPECT_EQ(f.Shown(), (std::vector<int>{3, 2, 4, 5, 0, 1, 6}));
}

TEST(AsteroidMenu, SortButtonCyclesThroughTheModesByName) {
    AsteroidList f({Rock({5, 0, 0})});
    Button* sort = f.ButtonAt("Screens/AsteroidScreen/AsteroidMenu/SortButton");
    Text* label = f.TextAt("Screens/AsteroidScreen/AsteroidMenu/SortButton/Label");
    EXPECT_EQ(label->text, "DISTANCE");
    std::vector<std::string> names;
    for (int i = 0; i < 3; ++i) {
        sort->Click();
        names.push_back(label->text);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"YIELD", "STATUS", "DISTANCE"}));
    // A value outside the enum still gets a name, so the label has a text for it.
    EXPECT_EQ(AsteroidSortModeName(AsteroidSortMode(7)), "DEFAULT");
}

TEST(AsteroidMenu, StatusLabelNamesEachStateInItsColour) {
    AsteroidList f({Rock({5, 0, 0}), Rock({6, 0, 0}, "1,0,0,0,0", 2)});
    Asteroid* rock = f.gm->GetAsteroid(0);
    // The first > closes the colour tag and the last < opens the end tag, so the player reads
    // >>UNSCANNED<<. The second argument tells whether the rock is being mined; it turns READY TO
    // MINE into MINING, and a null rock reads UNKNOWN in spite of it.
    EXPECT_EQ(AsteroidSlot::StatusText(rock, false), "STATUS: <color=red>>>UNSCANNED<<</color>");
    rock->SetState(AsteroidState::Scanning);
    EXPECT_EQ(AsteroidSlot::StatusText(rock, false), "STATUS: <color=orange>>>SCANNING<<</color>");
    rock->SetState(AsteroidState::Scanned);
    EXPECT_EQ(AsteroidSlot::StatusText(rock, false), "STATUS: <color=green>>>SCANNED<<</color>");
    rock->SetState(AsteroidState::OutpostBuilt);
    EXPECT_EQ(AsteroidSlot::StatusText(rock, false), "STATUS: <color=purple>>>READY TO MINE<<</color>");
    EXPECT_EQ(AsteroidSlot::StatusText(rock, true), "STATUS: <color=blue>>>MINING<<</color>");
    EXPECT_EQ(AsteroidSlot::StatusText(nullptr, true), "STATUS: <color=red>>>UNKNOWN<<</color>");

    Outpost* outpost = f.Build(1);
    outpost->SetShip(0, 0);
    f.scene.Advance(1.05);
    EXPECT_EQ(f.TextAt(f.Row(1) + "/Status")->text, "STATUS: <color=blue>>>MINING<<</color>");
}

// Each state shows its own buttons; they scan, hurry, build, park the station and open the outpost.
TEST(AsteroidMenu, RowButtonsFollowTheStateAndDoTheirWork) {
    AsteroidList f({Rock({5, 0, 0}), Rock({0, 9, 0})});
    const std::string row = f.Row(0);
    auto shown = [&](const char* child) { return f.At(row + "/" + child)->activeSelf(); };
    // Joins the names of the active children in the fixed order of this list, so one string
    // comparison also catches a button that should be hidden. Target is not in the list and is
    // checked by itself.
    auto visible = [&] {
        std::string s;
        for (const char* c : {"ScanButton", "SkipScanButton", "ScanPercent", "BuildButton", "OpenButton", "MineButton", "Content"})
            if (shown(c)) s += std::string(s.empty() ? "" : " ") + c;
        return s;
    };
    EXPECT_EQ(visible(), "ScanButton");

    // Without diamonds the hurry button must still show, but refuse clicks. Later the balance is
    // set to exactly the cost, which has to be enough once the row has refreshed.
    f.ledger->totalDiamonds = 0;
    EXPECT_TRUE(f.ButtonAt(row + "/ScanButton")->Click());
    f.scene.Advance(1.05);
    ASSERT_EQ(f.gm->GetAsteroid(0)->State(), AsteroidState::Scanning);
    EXPECT_EQ(visible(), "SkipScanButton ScanPercent");
    EXPECT_EQ(f.TextAt(row + "/SkipScanButton/Cost")->text, CurrencyController::FormatToString(f.scanner->HurryCost()));
    EXPECT_EQ(f.TextAt(row + "/ScanPercent")->text,
              "SCANNING: " + std::to_string(int(std::nearbyint(f.scanner->percentComplete * 100))) + "%");
    EXPECT_FALSE(f.ButtonAt(row + "/SkipScanButton")->IsInteractable());
    f.ledger->totalDiamonds = f.scanner->HurryCost();
    f.scene.Advance(1.05);
    EXPECT_TRUE(f.ButtonAt(row + "/SkipScanButton")->Click());
    f.RunUntil([&] { return f.gm->GetAsteroid(0)->State() == AsteroidState::Scanned; }, 5);
    f.scene.Advance(1.05);
    EXPECT_EQ(visible(), "BuildButton MineButton Content");
    EXPECT_EQ(f.TextAt(row + "/BuildButton/Cost")->text, "100");

    EXPECT_TRUE(f.ButtonAt(row + "/MineButton")->Click());
    // The target alone is not enough to wait for: the station must also have stopped moving before
    // the row is checked.
    f.RunUntil([&] { return f.station->CurrentTarget() == 0 && !f.station->moving; }, 5);
    f.scene.Advance(1.05);
    EXPECT_TRUE(shown("Target"));
    EXPECT_FALSE(shown("MineButton"));
    EXPECT_FALSE(f.At(f.Row(1) + "/Target")->activeSelf());

    f.SetGold(100);
    f.scene.Advance(1.05);
    EXPECT_TRUE(f.ButtonAt(row + "/BuildButton")->Click());
    ASSERT_EQ(f.gm->GetOutpostCount(), 1);
    f.scene.Advance(1.05);
    // BuildButton gives way to OpenButton, and MineButton stays hidden because the station is
    // still parked at this rock.
    EXPECT_EQ(visible(), "OpenButton Content");
    EXPECT_TRUE(f.ButtonAt(row + "/OpenButton")->Click());
    EXPECT_TRUE(f.menu->IsOpen());
    EXPECT_EQ(f.menu->outpost, f.gm->GetOutpost(0));
}

}  // namespace
}  // namespace drift::test
