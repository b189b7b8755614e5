#pragma once
// The marker over an outpost in the field: its name, the tier make-up of its asteroid and the state of
// its cargo hold, redrawn every frame. Pressing it opens the outpost panel (the game manager binds
// the marker's button to OpenOutpostMenu when it creates the marker).
#include <array>
#include <string>

#include "core/Tier.h"
#include "ui/AnchoredUI.h"

namespace drift {

class Image;
class LayoutGroup;
class Outpost;
class Text;

class OutpostButton : public AnchoredUI {
public:
    // Links (any may be missing).
    Outpost* targetOutpost = nullptr;
    Text* outpostName = nullptr;
    LayoutGroup* root = nullptr;
    std::array<Image*, kTierCount> tierScales{};
    Text* cargoBay = nullptr;

    // Follows the outpost, draws its tier bars and name. The outpost must outlive the marker.
    void Setup(Outpost* outpost);
    // The game manager's marker hook: sets up the OutpostButton on or below a new marker object.
    static void SetupMarker(GameObject* marker, Outpost* outpost);
    void Select();

    // The cargo line: a call for ships while none is assigned, else the hold's fill in whole percent
    // (halves to even), "FULL" from 100.
    static std::string CargoText(bool mining, float percentageFull);

    std::string TypeName() const override { return "OutpostButton"; }

protected:
    void Update() override;
};

}  // namespace drift
