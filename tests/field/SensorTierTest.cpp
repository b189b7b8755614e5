/*
 * Checks how a sensor tier scatters its asteroids and how the tier tables are read and validated.
 * The position tests run one tier over many seeds, with a fresh generator and log per seed, and
 * compare each radius with the ring named in the matching log line. The content tests feed small
 * JSON tables to the reader and look at the message of the error it throws. The last one walks the
 * real tables pair by pair.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "field/SensorTier.h"
#include "field/SensorTierTables.h"
#include "platform/content/ContentReader.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"

namespace drift {
namespace {

SensorTier Tier(int count, float minDist, float maxDist) {
    SensorTier t;
    t.asteroidCount = count;
    t.minDist = minDist;
    t.maxDist = maxDist;
    return t;
}

// Ignores z, so a rock's height would not show here; the first test checks z on its own.
float Radius(Vec3 p) { return std::sqrt(p.x * p.x + p.y * p.y); }

TEST(SensorTierPositions, SingleAsteroidAlwaysLandsInTheOuterBand) {
    const SensorTier tier = Tier(1, 10, 20);  // outer band 17..20
    for (uint64_t seed = 1; seed <= 50; ++seed) {
        Random random(seed);
        Log log;
        auto positions = tier.GetAsteroidPositions(random, log);
        ASSERT_EQ(positions.size(), 1u);
        // The slack of 1e-4 covers rounding, because the radius is recomputed from the float x and
        // y.
        EXPECT_GE(Radius(positions[0]), 17 - 1e-4f);
        EXPECT_LE(Radius(positions[0]), 20 + 1e-4f);
        EXPECT_EQ(positions[0].z, 0);
        EXPECT_EQ(log.Count("Outer: "), 1u);
        EXPECT_EQ(log.Count("Inner: "), 0u);
    }
}

// Every rock lies in one of the two rings around the gap of 4 at the band's middle, inner rocks first,
// never all inner; each radius is logged with its ring.
TEST(SensorTierPositions, RocksFillTwoRingsAroundTheGap) {
    const SensorTier tier = Tier(7, 10, 22);  // inner 10..14, outer 18..22
    // Without this flag the ring checks would also pass if no seed ever produced an inner rock.
    bool sawInner = false;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        Random random(seed);
        Log log;
        auto positions = tier.GetAsteroidPositions(random, log);
        ASSERT_EQ(positions.size(), 7u);
        // Has to stop the test on a mismatch, since the loop reads one log line for each position
        // by index.
        ASSERT_EQ(log.Lines().size(), 7u);
        int inner = 0;
        for (size_t i = 0; i < positions.size(); ++i) {
            const float r = Radius(positions[i]);
            // A rock inside the gap, say at 16, counts as outer here and then fails the lower
            // limit of 18.
            const bool isInner = r <= 14 + 1e-4f;
            if (isInner) {
                EXPECT_GE(r, 10 - 1e-4f);
                // Holds only while every earlier rock was inner: for inner, outer, inner the third
                // has i = 2 but inner = 1.
                EXPECT_EQ(inner, int(i)) << "inner rocks come first";
                ++inner;
            } else {
                EXPECT_GE(r, 18 - 1e-4f);
                EXPECT_LE(r, 22 + 1e-4f);
            }
            const std::string& line = log.Lines()[i].text;
            EXPECT_EQ(line.rfind(isInner ? "Inner: " : "Outer: ", 0), 0u) << line;
        }
        EXPECT_LT(inner, 7);
        sawInner |= inner > 0;
    }
    EXPECT_TRUE(sawInner);
}

TEST(SensorTierPositions, EmptyTierAddsNothing) {
    Random random(3);
    Log log;
    EXPECT_TRUE(Tier(0, 5, 15).GetAsteroidPositions(random, log).empty());
}

// Gives an empty string when the table is accepted; malformed JSON throws another exception type,
// which passes through and fails the test.
std::string ErrorOf(const char* json) {
    try {
        SensorTierTables::Read(nlohmann::json::parse(json), "sensors.json");
    } catch (const ContentError& e) {
        return e.what();
    }
    return "";
}

TEST(SensorTierContent, BadTablesNameFileAndPath) {
    const char* ring = R"({"asteroidCount": 3, "fogRange": 20, "minDist": 5, "maxDist": 11, "mineralTemplate": [1, 0, 0, 0, 0]})";
    EXPECT_EQ(ErrorOf((std::string(R"({"oldSensorTiers": [)") + ring + R"(], "newSensorTiers": []})").c_str()),
              "sensors.json: /newSensorTiers: needs at least one sensor tier");
    // 8 - 5 = 3 leaves no room for the gap of 4 between the two rings.
    EXPECT_NE(ErrorOf(R"({"oldSensorTiers": [{"asteroidCount": 3, "fogRange": 20, "minDist": 5, "maxDist": 8,
                        "mineralTemplate": [1, 0, 0, 0, 0]}], "newSensorTiers": []})")
                  .find("/oldSensorTiers/0/maxDist"),
              std::string::npos);
    // A ring starting inside the previous one.
    EXPECT_NE(ErrorOf((std::string(R"({"oldSensorTiers": [)") + ring + "," + ring + R"(], "newSensorTiers": [)" +
                       ring + "]}")
                          .c_str())
                  .find("/oldSensorTiers/1/minDist"),
              std::string::npos);
    EXPECT_NE(ErrorOf((std::string(R"({"oldSensorTiers": [)") + ring + R"(], "newSensorTiers": [)" + ring +
                       R"(], "extra": 1})")
                          .c_str())
                  .find("extra"),
              std::string::npos);
}

// The shipped tables: at least six rings each, growing outward, with rarer tiers further out.
TEST(SensorTierContent, ShippedTablesGrowOutwardAndGetRicher) {
    const SensorTierTables tables = SensorTierTables::LoadFile(std::string(DRIFT_DATA_DIR) + "/sensors.json");
    for (const auto* table : {&tables.oldTiers, &tables.newTiers}) {
        ASSERT_GE(table->size(), 6u);
        for (size_t i = 1; i < table->size(); ++i) {
            const SensorTier& a = (*table)[i - 1];
            const SensorTier& b = (*table)[i];
            EXPECT_GE(b.minDist, a.maxDist);
            EXPECT_GE(b.fogRange, a.fogRange);
            // Divides by the sum, so templates of different totals compare: {2, 1, 1, 0, 0} gives
            // 1 / 4 = 0.25.
            auto rareShare = [](const SensorTier& t) {
                double sum = 0, rare = 0;
                for (size_t k = 0; k < 5; ++k) sum += t.mineralTemplate[k];
                for (size_t k = 2; k < 5; ++k) rare += t.mineralTemplate[k];
                return rare / sum;
            };
            EXPECT_GE(rareShare(b), rareShare(a));
        }
        EXPECT_GE(table->front().fogRange, table->front().maxDist);  // the first ring starts in view
    }
}

}  // namespace
}  // namespace drift
