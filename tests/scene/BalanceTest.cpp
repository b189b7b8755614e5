#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "field/MiningStation.h"
#include "field/Outpost.h"
#include "fleet/ShipManager.h"
#include "scene/PlayerDriver.h"

namespace drift::test {
namespace {

const std::string kFirstPanel = "Canvas/Screens/UpgradesScreen/Scroll/UpgradeList/ShipUpgradePanel";

struct Opening {
    double firstOutpost = -1;  // seconds of play until 100 gold (the first outpost's price)
    double firstShip = -1;     // seconds of play until the first ship flies from it
    double tapPerMinute = 0;   // gold a minute while tapping
    double outpostPerMinute = 0;  // gold a minute from the outpost alone afterwards
};

// A new player at a human 6 taps a second: scan the nearest rock, mine it, build, buy and place a ship,
// then stop tapping for five minutes.
Opening PlayOpening(uint64_t seed) {
    PlayerDriver p(seed);
    Opening o;
    const double start = p.Now();
    const int rock = p.NearestAsteroid();
    p.Press(p.ScanPanel(rock) + "/Content/ScanButton");
    p.RunUntil([&] { return p.game().GetAsteroid(rock)->State() == AsteroidState::Scanned; }, 60);
    p.Press(p.ScanPanel(rock) + "/Content/MineButton");
    const double tapStart = p.Now();
    const double goldAtTapStart = p.ledger().totalGoldEver;
    p.TapUntil([&] { return p.Gold() >= 100; }, 6, 600);
    o.firstOutpost = p.Now() - start;
    o.tapPerMinute = (p.ledger().totalGoldEver - goldAtTapStart) / (p.Now() - tapStart) * 60;
    p.PressWhenReady(p.ScanPanel(rock) + "/Content/Composition/BuildButton");
    p.TapUntil([&] { return p.Gold() >= 50; }, 6, 600);
    p.Press("Canvas/HUD/UpgradesButton");
    p.PressWhenReady(kFirstPanel + "/BuyButton");
    ShipManager::Instance()->SetTarget(p.game().GetOutpost(0), 0);
    p.Press(kFirstPanel + "/ShipIcon");
    o.firstShip = p.Now() - start;
    const double before = p.ledger().totalGoldEver;
    p.scene.Advance(300);
    o.outpostPerMinute = (p.ledger().totalGoldEver - before) / 5;
    return o;
}

TEST(Balance, NewPlayerReachesTheFirstOutpostAndShipWithinTwoMinutes) {
    std::vector<Opening> runs;
    for (uint64_t seed : {1, 2, 3, 4, 5}) runs.push_back(PlayOpening(seed));
    for (const Opening& o : runs) {
        std::printf("balance: first outpost %.1f s, first ship %.1f s, tapping %.0f gold/min, outpost %.0f gold/min\n",
                    o.firstOutpost, o.firstShip, o.tapPerMinute, o.outpostPerMinute);
        EXPECT_GT(o.firstOutpost, 10);
        EXPECT_LE(o.firstOutpost, 120);
        EXPECT_GT(o.firstShip, o.firstOutpost);
        EXPECT_LE(o.firstShip, 150);
        EXPECT_GT(o.outpostPerMinute, 0);
    }
}

}  // namespace
}  // namespace drift::test
