/*
 * Turns the ship JSON into templates and level boundaries, checking values while reading. Load
 * parses the file and passes it to FromJson, which reads the optional boundaries, then each ship
 * in file order through ReadShip. A failed check goes through the reader's Fail with the key
 * concerned, and each reader is closed with Done after its last key.
 */
#include "fleet/ShipCatalogue.h"

#include <cmath>

#include "platform/content/ContentReader.h"

namespace drift {

namespace {
// Prices must grow when stepped (floor(a + a/20) and floor(p + p/3)), or the "most copies" and
// "next boundary" walks would never end.
constexpr double kMinBaseCost = 20;
// At the limits a step still gains a whole unit: 20 + 20/20 is 21 and 3 + 3/3 is 4. Just below, it
// stalls: floor(19.95) is 19 and floor(2.67) is 2.
constexpr double kMinPurchaseCost = 3;

double Positive(const ContentReader& r, const std::string& key, double minimum) {
    double v = r.Number(key);
    // The finite test is needed as well, because NaN compares false with the minimum and would
    // pass the second test.
    if (!std::isfinite(v) || v < minimum)
        r.Fail(key, "must be a finite number of at least " + std::to_string(int(minimum)));
    return v;
}

double NonNegative(const ContentReader& r, const std::string& key) {
    double v = r.Number(key);
    if (!std::isfinite(v) || v < 0) r.Fail(key, "must be a finite number of at least 0");
    return v;
}

Ship ReadShip(const ContentReader& r) {
    Ship s;
    s.shipName = r.Text("shipName");
    s.description = r.Text("description", "");
    s.shipSprite = r.Text("shipSprite");
    s.uiSprite = r.Text("uiSprite");
    s.baseCost = Positive(r, "baseCost", kMinBaseCost);
    s.purchaseCost = Positive(r, "purchaseCost", kMinPurchaseCost);
    s.miningSpeed = NonNegative(r, "miningSpeed");
    s.flySpeed = NonNegative(r, "flySpeed");
    s.capacity = NonNegative(r, "capacity");
    s.efficiency = NonNegative(r, "efficiency");
    s.baseCombatEffect = r.Int("baseCombatEffect", 2);
    // A ship without "look" keeps the white hull and empty shape of a fresh Ship.
    if (r.Has("look")) {
        ContentReader look = r.Object("look");
        s.hullColour = look.Colour("hullColour", Color::White());
        s.hullShape = look.Text("hullShape", "");
        look.Done();
    }
    r.Done();
    return s;
}

LevelBoundaries ReadBoundaries(const ContentReader& r) {
    std::vector<int> levels = r.Ints("levelBoundaries");
    if (levels.empty()) r.Fail("levelBoundaries", "needs at least one level");
    for (size_t i = 0; i < levels.size(); ++i) {
        if (levels[i] < 0) r.Fail("levelBoundaries", "level " + std::to_string(levels[i]) + " is negative");
        // Equal neighbours fail too, so 9, 9 is refused just like 49, 9.
        if (i > 0 && levels[i] <= levels[i - 1])
            r.Fail("levelBoundaries", "must be strictly ascending (" + std::to_string(levels[i - 1]) + " then " +
                                          std::to_string(levels[i]) + ")");
    }
    return LevelBoundaries(std::vector<int32_t>(levels.begin(), levels.end()));
}
}  // namespace

ShipCatalogue ShipCatalogue::FromJson(const nlohmann::json& root, const std::string& file) {
    ContentReader r = ContentReader::Root(root, file);
    ShipCatalogue c;
    if (r.Has("levelBoundaries")) c.boundaries = ReadBoundaries(r);
    // Moving an entry in the file changes its index, and an existing save would then give its
    // progress to another type.
    for (const ContentReader& s : r.Array("ships")) c.ships.push_back(ReadShip(s));
    if (c.ships.empty()) r.Fail("ships", "needs at least one ship type");
    r.Done();
    return c;
}

ShipCatalogue ShipCatalogue::Load(const std::string& path) { return FromJson(ContentReader::LoadFile(path), path); }

std::string ShipCatalogue::DefaultPath() {
#ifdef DRIFT_DATA_DIR
    return std::string(DRIFT_DATA_DIR) + "/ships.json";
#else
    // Relative, so it depends on the working directory of the process.
    return "data/ships.json";
#endif
}

}  // namespace drift
