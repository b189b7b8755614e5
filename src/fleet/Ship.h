#pragma once
// One ship type of the catalogue. The template values come from data/ships.json; the three progress
// fields (level, stock, bought) are the player's and are saved per type.
#include <cstdint>
#include <string>

#include "platform/engine/Math.h"

namespace drift {

struct Ship {
    std::string shipName;
    std::string description;
    std::string shipSprite;  // picture key in the field
    std::string uiSprite;    // picture key in menus

    double baseCost = 0;      // unlock price and start of the level-cost series
    double purchaseCost = 0;  // first copy (ship 0's first copy is fixed) and start of the copy series
    double miningSpeed = 0;   // t/s at level 0
    double flySpeed = 0;      // m/s at level 0
    double capacity = 0;      // tons at level 0
    double efficiency = 0;    // % at level 0

    int32_t shipLevel = -1;  // below 0: locked; shown to the player as shipLevel + 1
    int32_t currentCount = 0;    // copies in stock (not placed in an outpost slot)
    int32_t totalPurchased = 0;  // copies bought; drives the next price
    int32_t baseCombatEffect = 2;

    // How the front-end draws the hull when there is no picture for the sprite keys.
    Color hullColour = Color::White();
    std::string hullShape;
};

}  // namespace drift
