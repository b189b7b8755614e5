/*
 * Binds a marker to one outpost and keeps its cargo line current. Setup draws the parts that stay
 * fixed, and Update polls the outpost each frame for the rest.
 */
#include "panels/OutpostButton.h"

#include <cmath>

#include "field/GameManager.h"
#include "field/Outpost.h"
#include "panels/AsteroidFacts.h"
#include "panels/TierBars.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/LayoutGroup.h"
#include "platform/widgets/Text.h"

namespace drift {

void OutpostButton::Setup(Outpost* outpost) {
    targetOutpost = outpost;
    // The null is stored first, so Select and Update do nothing on a marker without an outpost.
    if (!outpost) return;
    SetTarget(&outpost->gameObject());
    TierBars::Fill(tierScales, AsteroidFacts::Shares(outpost->asteroid));
    if (outpostName) outpostName->SetText(outpost->OutpostName());
    if (root) root->RequestRebuild();
}

void OutpostButton::SetupMarker(GameObject* marker, Outpost* outpost) {
    if (OutpostButton* button = marker ? marker->GetComponentInChildren<OutpostButton>(true) : nullptr)
        button->Setup(outpost);
}

void OutpostButton::Select() {
    if (!targetOutpost) return;
    if (GameManager* manager = GameManager::Instance()) manager->OpenOutpostMenu(targetOutpost);
}

std::string OutpostButton::CargoText(bool mining, float percentageFull) {
    if (!mining) return "<color=#ee0000ff>ASSIGN SHIPS</color>";
    const int percent = int(std::nearbyint(percentageFull * 100.0f));
    // Tested after rounding, so a hold can read FULL slightly early: 0.996 gives 99.6, which
    // rounds to 100. A fill of 0.125 gives 12.5 and shows 12%.
    if (percent >= 100) return "CARGO: <color=#ee0000ff>FULL</color>";
    return "CARGO: " + std::to_string(percent) + "%";
}

void OutpostButton::Update() {
    if (!targetOutpost || !cargoBay) return;
    cargoBay->SetText(CargoText(targetOutpost->GetCurrentlyMining(), targetOutpost->GetPercentageFull()));
}

}  // namespace drift
