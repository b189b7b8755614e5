#pragma once
// One row of the outpost list: the outpost's name, gold per second, level, its asteroid's tier make-up
// and the symbols of its fitted augments. Pressing it opens the outpost panel.
#include <array>
#include <string>

#include "core/Tier.h"
#include "platform/engine/Component.h"

namespace drift {

class Asteroid;
class Image;
class Outpost;
class OutpostUI;
class Text;

class OutpostTab : public Component {
public:
    OutpostUI* uiRef = nullptr;
    int index = -1;  // outpost index

    // Links (any may be missing).
    Text* outpostNameText = nullptr;
    Text* earningText = nullptr;
    Text* levelText = nullptr;
    std::array<Image*, kTierCount> tierScales{};
    std::array<Image*, 5> augments{};  // one per augment slot

    Outpost* Target() const;
    Asteroid* TargetAsteroid() const;

    void Setup(OutpostUI* ui, int outpostIndex);
    // Does nothing while the index names no outpost.
    void Refresh();
    void Select();

    std::string TypeName() const override { return "OutpostTab"; }

private:
    void ShowAugments(const Outpost& outpost);
};

}  // namespace drift
