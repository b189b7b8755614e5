/*
 * Copies the mining station's display state one way onto its widgets, once at Start and then on
 * every Update, skipping any widget that is not set and doing nothing without a station.
 */
#include "scene/StationControls.h"

#include "field/MiningStation.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"

namespace drift {

void StationControls::Start() { Refresh(); }

void StationControls::Refresh() {
    if (!station) return;
    // A target index of 0 counts as a target. The moving flag keeps the panel shown and following
    // the body while there is no target.
    const bool parked = station->CurrentTarget() >= 0 || station->moving;
    if (panel) {
        panel->SetActive(parked);
        if (parked && station->station) {
            const Vec3 p = station->station->WorldPosition();
            panel->SetWorldPosition({p.x, p.y, 0});
        }
    }
    if (tapButton) {
        tapButton->interactable = station->tapButtonInteractable;
        const float s = station->tapButtonScale;
        tapButton->gameObject().localScale = {s, s, 1};
    }
    if (heatRing) heatRing->SetFillAmount(station->heatRingFill);
    if (targetPicture) {
        targetPicture->SetSprite(station->targetSprite);
        targetPicture->SetAlpha(station->targetAlpha);
        targetPicture->gameObject().localRotation = station->targetRotation;
        const float s = station->targetScale;
        targetPicture->gameObject().localScale = {s, s, 1};
    }
}

}  // namespace drift
