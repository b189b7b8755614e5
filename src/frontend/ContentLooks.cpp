/*
 * Registers a picture in the SpriteBook for each sprite key named by the asteroid and ship
 * content.
 */
#include "frontend/ContentLooks.h"

#include <exception>
#include <filesystem>

#include "field/AsteroidTemplate.h"
#include "fleet/ShipCatalogue.h"
#include "frontend/SpriteBook.h"

namespace drift {

namespace {
// An empty dir means the compiled-in folder if the build defines one, otherwise a path relative to
// the working directory.
std::filesystem::path DataDir(const std::string& dir) {
#ifdef DRIFT_DATA_DIR
    return dir.empty() ? std::filesystem::path(DRIFT_DATA_DIR) : std::filesystem::path(dir);
#else
    return dir;
#endif
}
}  // namespace

void ContentLooks::Load(SpriteBook& book, const std::string& dataDir) {
    const std::filesystem::path dir = DataDir(dataDir);
    try {
        uint32_t seed = 1;
        // Only templates with a sprite key use up a seed (977, 1954, ...), so inserting one shifts
        // the seeds of those after it.
        for (const AsteroidTemplate& t : AsteroidTemplate::LoadFile((dir / "asteroids.json").string()))
            if (!t.spriteKey.empty()) book.AddRock(t.spriteKey, t.look, seed++ * 977);
    } catch (const std::exception&) {
        // The game reports bad content at its own load.
    }
    // A separate try, so a bad asteroid file does not cost the ships their pictures.
    try {
        for (const Ship& ship : ShipCatalogue::Load((dir / "ships.json").string()).ships) {
            ShipLook look{ship.hullColour, ship.hullShape.empty() ? "skiff" : ship.hullShape};
            if (!ship.shipSprite.empty()) book.AddShip(ship.shipSprite, look);
            if (!ship.uiSprite.empty()) book.AddShip(ship.uiSprite, look);
        }
    } catch (const std::exception&) {
    }
}

}  // namespace drift
