#pragma once
// The ship catalogue read from data/ships.json:
//   { "levelBoundaries": [9, 49, ...],          optional, strictly ascending, at least one
//     "ships": [ { "shipName", "description", "shipSprite", "uiSprite", "baseCost", "purchaseCost",
//                  "miningSpeed", "flySpeed", "capacity", "efficiency", "baseCombatEffect" (default 2),
//                  "look": { "hullColour": "#RRGGBB", "hullShape": "..." } }, ... ] }
// Position in "ships" is the ship index used by saves and outposts. Errors (ContentError) name the
// file, the JSON path and the problem.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "fleet/LevelBoundaries.h"
#include "fleet/Ship.h"

namespace drift {

struct ShipCatalogue {
    std::vector<Ship> ships;
    LevelBoundaries boundaries;

    static ShipCatalogue Load(const std::string& path);
    static ShipCatalogue FromJson(const nlohmann::json& root, const std::string& file);
    // data/ships.json under the build's data folder.
    static std::string DefaultPath();
};

}  // namespace drift
