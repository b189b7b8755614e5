/*
 * Creates a scan panel or a marker whenever the field announces a new asteroid or outpost, and
 * keeps them in two lists. Awake registers the instance and binds both events; from then on the
 * two Add methods do the work.
 */
#include "panels/FieldPanels.h"

#include "field/GameManager.h"
#include "field/GameManagerStatics.h"
#include "field/Outpost.h"
#include "panels/OutpostButton.h"
#include "panels/ScanResults.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Button.h"
#include "ui/AnchoredUI.h"

namespace drift {

FieldPanels* FieldPanels::Instance() { return Scene::Active()->Instance<FieldPanels>(); }

void FieldPanels::Awake() {
    scene().SetInstance(this);
    GameManagerStatics& field = scene().Statics<GameManagerStatics>();
    asteroidAdded_.Bind(field.OnAsteroidAdded, [this](Asteroid* a, int index) { AddScanPanel(a, index); });
    outpostAdded_.Bind(field.OnOutpostAdded, [this](Outpost* o, int index) { AddMarker(o, index); });
}

void FieldPanels::AddScanPanel(Asteroid* asteroid, int index) {
    if (!scanPanelTemplate) return;
    GameObject* root = scene().Instantiate(scanPanelTemplate, scanPanelParent);
    if (!root) return;
    root->SetName("ScanPanel" + std::to_string(index));
    ScanResults* panel = root->GetComponentInChildren<ScanResults>(true);
    // Only objects with a ScanResults enter the list, so SetBuildButtons can call each entry
    // without a null check.
    if (!panel) return;
    panel->Setup(asteroid);
    asteroidMenus.push_back(panel);
}

void FieldPanels::AddMarker(Outpost* outpost, int index) {
    if (!outpostButtonTemplate) return;
    GameObject* marker = scene().Instantiate(outpostButtonTemplate, outpostButtonParent);
    if (!marker) return;
    marker->SetName("OutpostMarker" + std::to_string(index));
    if (auto* anchored = marker->GetComponentInChildren<AnchoredUI>(true)) anchored->SetTarget(&outpost->gameObject());
    if (auto* button = marker->GetComponentInChildren<Button>(true))
        button->AddListener([this, outpost] {
            // The manager is looked up at the press, but the outpost is held as a plain pointer,
            // so it must outlive the button.
            if (GameManager* field = scene().Instance<GameManager>()) field->OpenOutpostMenu(outpost);
        });
    OutpostButton::SetupMarker(marker, outpost);
    outpostButtons.push_back(marker);
}

// Reaches the panels made so far; one added later keeps its own setting until the next call.
void FieldPanels::SetBuildButtons(bool active) {
    for (ScanResults* panel : asteroidMenus) panel->SetBuildButtonAvailable(active);
}

}  // namespace drift
