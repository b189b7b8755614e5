#pragma once
// The mining station's interface: the tap button with its heat ring (world-space, kept over the
// station wherever it is parked) and the small picture of the current target in the HUD. The
// station keeps their state; this copies it to the widgets every frame.
#include "platform/engine/Component.h"

namespace drift {

class Button;
class Image;
class MiningStation;

class StationControls : public Component {
public:
    MiningStation* station = nullptr;
    GameObject* panel = nullptr;  // follows the station body
    Button* tapButton = nullptr;  // the builder binds it to Tap
    Image* heatRing = nullptr;
    Image* targetPicture = nullptr;

    // Copies the station's display state onto the widgets.
    void Refresh();

protected:
    void Start() override;
    void Update() override { Refresh(); }
};

}  // namespace drift
