/*
 * Turns the sensor JSON into its two ring tables, parsing each array in file order and checking
 * every ring against the one accepted just before it.
 */
#include "field/SensorTierTables.h"

#include "platform/content/ContentReader.h"

namespace drift {

namespace {
std::vector<SensorTier> ReadTable(const ContentReader& root, const std::string& key) {
    std::vector<SensorTier> tiers;
    for (const ContentReader& r : root.Array(key)) {
        SensorTier t = SensorTier::Read(r);
        // The first ring has no predecessor to meet. After a ring of 10..30, a minDist of 30
        // passes since touching edges are allowed, while 29 fails; an equal fogRange passes too.
        if (!tiers.empty()) {
            const SensorTier& previous = tiers.back();
            if (t.minDist < previous.maxDist) r.Fail("minDist", "must not lie inside the previous ring");
            if (t.fogRange < previous.fogRange) r.Fail("fogRange", "must not be below the previous ring's");
        }
        tiers.push_back(t);
    }
    if (tiers.empty()) root.Fail(key, "needs at least one sensor tier");
    return tiers;
}
}  // namespace

SensorTierTables SensorTierTables::Read(const nlohmann::json& j, const std::string& file) {
    ContentReader root = ContentReader::Root(j, file);
    SensorTierTables tables;
    tables.oldTiers = ReadTable(root, "oldSensorTiers");
    tables.newTiers = ReadTable(root, "newSensorTiers");
    root.Done();
    return tables;
}

SensorTierTables SensorTierTables::LoadFile(const std::string& path) {
    return Read(ContentReader::LoadFile(path), path);
}

}  // namespace drift
