#pragma once
// How one currency's burst looks and where it flies (data/bursts.json, one per currency). The scene
// wires `target` from `targetPath`; while no object is wired the pictures fly to `targetPoint`.
#include <string>

#include "core/CurrencyType.h"
#include "platform/engine/Math.h"

namespace drift {

class ContentReader;
class GameObject;

// Whether a burst's target is a field object (seen through the main camera) or an interface object
// whose position is a screen position.
enum class BlastSpace : int32_t { World = 0, Screen = 1 };

struct BlastTemplate {
    CurrencyType currencyType = CurrencyType::Gold;
    GameObject* target = nullptr;
    std::string targetPath;  // "Canvas/HUD/GoldCounter"
    Vec2 targetPoint{540, 1800};  // screen pixels
    BlastSpace space = BlastSpace::Screen;
    std::string sprite = "coin";
    Color colour = Color::White();
    // The trail's colour gradient, from the picture to the end of its trail.
    Color trailHead{1, 1, 1, 0.8f};
    Color trailTail{1, 1, 1, 0};
    float pictureSize = 0.6f;  // side of a picture, in burst-layer units

    static BlastTemplate Read(const ContentReader& r);
};

}  // namespace drift
