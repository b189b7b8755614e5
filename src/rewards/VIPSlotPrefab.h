#pragma once
// The VIP window's rows, in reference pixels of the 1080x1920 portrait screen.
//
// Build makes one VIPSlot row, kRowWidth x kRowHeight (the manager names it VIP + template index).
// Children, by name: Name, Description, NextLevel, PurchaseButton (Button) with Label and Cost. The
// button is bound to VIPSlot::Purchase. BuildList makes the list the rows go under: full width,
// stacking from the top and growing to fit.
#include "platform/engine/Scene.h"

namespace drift {

class VIPSlotPrefab {
public:
    static constexpr float kScreenWidth = 1080;
    static constexpr float kRowWidth = 1040;
    static constexpr float kRowHeight = 230;
    static constexpr float kRowSpacing = 16;

    static GameObject* Build(Scene& scene, GameObject* parent);
    static Prefab Recipe() { return &VIPSlotPrefab::Build; }
    static GameObject* BuildList(Scene& scene, GameObject* parent);
};

}  // namespace drift
