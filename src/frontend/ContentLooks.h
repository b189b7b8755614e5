#pragma once
// Fills the SpriteBook with the pictures that come from the game's content: the rock sprites of
// data/asteroids.json (each drawn from its template's look) and the ship sprites of data/ships.json
// (hull shape and colour). A content file that is missing or
// bad leaves those keys to the plain fallback and is reported by the game's own load, not here.
#include <string>

namespace drift {

class SpriteBook;

class ContentLooks {
public:
    // dataDir empty: the build's data folder.
    static void Load(SpriteBook& book, const std::string& dataDir = "");
};

}  // namespace drift
