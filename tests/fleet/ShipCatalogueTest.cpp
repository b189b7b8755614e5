/*
 * Checks the reading of the ship catalogue from JSON: defaults for keys left out, the exact
 * message for bad content, and the climb from one type to the next in the shipped file. The error
 * cases compare whole messages, so wording, file name and path are all fixed here.
 */
#include <gtest/gtest.h>

#include "fleet/ShipCatalogue.h"
#include "fleet/ShipPrices.h"
#include "fleet/ShipStats.h"
#include "platform/content/ContentReader.h"

namespace drift {
namespace {

// Returns an empty string if the content is accepted, which then fails the comparison with an
// expected message.
std::string ErrorOf(const std::string& json) {
    try {
        ShipCatalogue::FromJson(nlohmann::json::parse(json), "data/ships.json");
    } catch (const ContentError& e) {
        return e.what();
    }
    return "";
}

// Left without its closing brace so that a test can append more keys before it closes the object.
const char* kShip =
    R"({"shipName":"A","shipSprite":"a","uiSprite":"a_ui","baseCost":100,"purchaseCost":1000,)"
    R"("miningSpeed":1,"flySpeed":1,"capacity":8,"efficiency":6)";

TEST(ShipCatalogue, ReadsShipsWithDefaultsAndLook) {
    std::string json = std::string(R"({"ships":[)") + kShip + R"(,"look":{"hullColour":"#ff0000","hullShape":"skiff"}}]})";
    ShipCatalogue c = ShipCatalogue::FromJson(nlohmann::json::parse(json), "data/ships.json");
    ASSERT_EQ(c.ships.size(), 1u);
    EXPECT_EQ(c.ships[0].shipName, "A");
    EXPECT_EQ(c.ships[0].baseCombatEffect, 2);
    // -1 marks a type the player has not unlocked yet.
    EXPECT_EQ(c.ships[0].shipLevel, -1);
    EXPECT_EQ(c.ships[0].hullShape, "skiff");
    EXPECT_EQ(c.boundaries.levels(), LevelBoundaries::Defaults());
}

TEST(ShipCatalogue, BadContentNamesFilePathAndProblem) {
    const std::string s = kShip;
    EXPECT_EQ(ErrorOf(R"({"ships":[)" + s + R"(,"speed":2}]})"), "data/ships.json: /ships/0/speed: unknown key");
    EXPECT_EQ(ErrorOf(R"({"ships":[{"shipName":"A"}]})"), "data/ships.json: /ships/0/shipSprite: missing");
    EXPECT_EQ(ErrorOf(R"({"ships":[]})"), "data/ships.json: /ships: needs at least one ship type");
    std::string cheap = s;
    // 14 is the length of the text replaced, "baseCost":100 with its quotes.
    cheap.replace(cheap.find("\"baseCost\":100"), 14, "\"baseCost\":10");
    EXPECT_EQ(ErrorOf(R"({"ships":[)" + cheap + "}]}"),
              "data/ships.json: /ships/0/baseCost: must be a finite number of at least 20");
    EXPECT_EQ(ErrorOf(R"({"levelBoundaries":[9,9],"ships":[)" + s + "}]}"),
              "data/ships.json: /levelBoundaries: must be strictly ascending (9 then 9)");
}

// The shipped catalogue: each type out-mines, out-carries and out-finds the one before, and the
// efficiencies crossing the rarer tiers' thresholds as the fleet grows.
TEST(ShipCatalogue, ShippedCatalogueLoadsAndClimbs) {
    ShipCatalogue c = ShipCatalogue::Load(ShipCatalogue::DefaultPath());
    ASSERT_GE(c.ships.size(), 8u);
    EXPECT_EQ(ShipPrices::CopyPrice(0, c.ships[0], 0), 50);
    int thresholdsCrossed = 0;
    const double thresholds[] = {5, 10, 15, 25};
    for (size_t i = 1; i < c.ships.size(); ++i) {
        const Ship& a = c.ships[i - 1];
        const Ship& b = c.ships[i];
        EXPECT_GT(b.miningSpeed, a.miningSpeed) << b.shipName;
        EXPECT_GT(b.capacity, a.capacity) << b.shipName;
        EXPECT_GT(b.efficiency, a.efficiency) << b.shipName;
        EXPECT_GT(b.baseCost, a.baseCost) << b.shipName;
        // Adds 1 for each threshold that lies between two neighbours. Efficiency rises strictly,
        // so a threshold counts at most once, and 5 does not count because the first type is
        // already above it.
        for (double t : thresholds) thresholdsCrossed += a.efficiency <= t && b.efficiency > t;
    }
    EXPECT_GT(c.ships[0].efficiency, 5);
    EXPECT_EQ(thresholdsCrossed, 3);  // 10, 15 and 25 are crossed by later types
}

}  // namespace
}  // namespace drift
