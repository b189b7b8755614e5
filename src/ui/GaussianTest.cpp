/*
 * Runs two full-screen effects from one component: a blur value eased towards its target, and an
 * amount that blends in the secondary camera's image. A transition goes StartTransition,
 * SetTransitionAmount, EndTransition, and a positive amount keeps the blur from being drawn.
 */
#include "ui/GaussianTest.h"

#include "field/GameManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Time.h"

namespace drift {

void GaussianTest::Awake() {
    if (postprocessMaterial.empty()) postprocessMaterial = kDefaultShader;
}

// At 0.05 s a frame the factor is 0.2, so a blur of 0 heading for 1 reaches 0.2, then 0.36.
void GaussianTest::Update() {
    // Lerp clamps its factor, so a long frame lands on the target instead of overshooting.
    currentBlur = mathf::Lerp(currentBlur, targetBlur, time().deltaTime * kEaseRate);
}

bool GaussianTest::ShouldDraw() const {
    if (DrawsTransition()) return false;
    // Easing only creeps towards 0, so the threshold is what ends the drawing.
    return currentBlur > kDrawThreshold && useBlur;
}

void GaussianTest::StartTransition(CurrentView toward) {
    if (toward == CurrentView::Galaxy) {
        SetSecondaryCameraOn(true);
        transitionAmount = 0;
        SetSystemUIShown(false);
        return;
    }
    // Undoes the secondary mask that EndTransition left after a trip to the galaxy.
    if (mainCamera) mainCamera->cullingMask = standardMask;
    SetSecondaryCameraOn(true);
    transitionAmount = 1;
}

void GaussianTest::EndTransition(CurrentView toward) {
    transitionAmount = 0;
    if (toward == CurrentView::Galaxy) {
        if (mainCamera) mainCamera->cullingMask = secondaryMask;
        SetSecondaryCameraOn(false);
        return;
    }
    SetSecondaryCameraOn(false);
    SetSystemUIShown(true);
    if (mainCamera) GameManager::ChangeZoom(mainCamera->orthographicSize);
}

void GaussianTest::SetTransitionAmount(float value) { transitionAmount = zoomCurve.Evaluate(value); }

uint64_t GaussianTest::TakeSecondaryImage() {
    // Cleared on handover, so a second call before a new image returns 0.
    uint64_t image = renderTexture;
    renderTexture = 0;
    return image;
}

void GaussianTest::SetSecondaryCameraOn(bool on) {
    if (secondaryCamera) secondaryCamera->SetEnabled(on);
}

void GaussianTest::SetSystemUIShown(bool shown) {
    if (systemUI) systemUI->SetActive(shown);
}

}  // namespace drift
