#pragma once
// One row of the asteroid list: the asteroid's picture, name, distance, state and tier make-up, and
// the buttons that fit its state (scan, hurry the scan, park the station on it, build an outpost,
// open the outpost). Row k always shows asteroid k.
#include <array>
#include <string>

#include "core/Tier.h"
#include "field/AsteroidState.h"
#include "panels/TierText.h"
#include "platform/engine/Component.h"

namespace drift {

class Asteroid;
class Button;
class GameObject;
class Image;
class LayoutGroup;
class Text;

class AsteroidSlot : public Component {
public:
    int asteroidIndex = -1;
    Asteroid* asteroid = nullptr;

    // Links (any may be missing).
    Text* nameText = nullptr;
    Text* statusText = nullptr;
    Text* buildCost = nullptr;
    Text* scanCost = nullptr;
    Text* scanPercent = nullptr;
    Text* distanceText = nullptr;
    std::array<Image*, kTierCount> tierScales{};
    std::array<TierText, kTierCount> tierTexts;
    Image* asteroidImage = nullptr;
    LayoutGroup* numbers = nullptr;
    GameObject* target = nullptr;            // shown while the station mines this asteroid
    GameObject* contentIndicator = nullptr;  // the tier make-up block
    Button* scanButton = nullptr;
    Button* buildButton = nullptr;
    Button* mineButton = nullptr;
    Button* skipScanButton = nullptr;
    Button* openButton = nullptr;

    int Index() const { return asteroidIndex; }

    // Setup draws everything once (picture, distance, name, tier bars); Refresh redraws what changes
    // with the game (state, buttons, the station's marker).
    void Setup(int index);
    void Refresh();

    // Sort keys: AsteroidFacts::Yield of the asteroid, and 0..4 for unscanned (or none), scanning,
    // scanned, outpost idle, outpost mining.
    double Yield() const;
    float Distance() const;
    int StatusMetric() const;

    // "STATUS: <color={1}>>>{0}<<</color>" for a state; `mining` tells an outpost with ships apart.
    static std::string StatusText(const Asteroid* asteroid, bool mining);

    // Buttons.
    void PressScan();
    void HurryScan();
    void MineAsteroid();
    void BuildOutpost();
    void OpenOutpost();

    std::string TypeName() const override { return "AsteroidSlot"; }

private:
    bool OutpostMining() const;
    bool StationTargetsThis() const;
    void ShowTierBars();
    void ShowStatus();
    void ShowButtons();
};

}  // namespace drift
