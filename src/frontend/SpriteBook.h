#pragma once
// The pictures behind Image sprite keys, all drawn procedurally. Keys:
//   coin, gold            a gold coin             gem, gems, diamond   a cut gem
//   ship_<type>[_ui]      a ship of the catalogue (shape and colour from its look)
//   <rock sprite key>     a rock of data/asteroids.json (its "sprite"), e.g. rockBrown
//   circle, disc          a filled disc           ring                 a circle outline
//   panel, rounded        a rounded panel         pill                 a fully rounded bar
//   star, check, cross, close, plus, minus, lock, arrow_up/down/left/right, play, cog, settings,
//   boost, research, flask, shop, cart, vault, box, trophy, calendar, rocket, sound, music, info, glow,
//   galaxy               a small spiral
//   augment, augmentOutline, augmentMine, augmentSpeed, augmentCapacity, augmentEfficiency: the
//                        augment gem, its hexagonal frame and the four effects' symbols (white, for tinting)
// An unknown key draws a rounded panel of the image's colour, so nothing is left invisible.
#include <imgui.h>

#include <functional>
#include <string>
#include <unordered_map>

#include "field/AsteroidTemplate.h"
#include "platform/engine/Math.h"

namespace drift {

struct ShipLook {
    Color hull{0.6f, 0.65f, 0.72f, 1};
    std::string shape = "skiff";
};

class SpriteBook {
public:
    SpriteBook();

    // Draws key over the rectangle (output pixels), tinted by tint (white = as drawn).
    void Draw(ImDrawList* dl, const std::string& key, ImVec2 min, ImVec2 max, Color tint, double time) const;
    bool Has(const std::string& key) const;

    // Content the pictures depend on.
    void AddShip(const std::string& spriteKey, ShipLook look);
    void AddRock(const std::string& spriteKey, AsteroidTemplate::Look look, uint32_t seed);
    const ShipLook* Ship(const std::string& spriteKey) const;

    using Painter = std::function<void(ImDrawList*, ImVec2 centre, float size, Color tint, double time)>;

private:
    std::unordered_map<std::string, Painter> painters_;
    std::unordered_map<std::string, ShipLook> ships_;
};

}  // namespace drift
