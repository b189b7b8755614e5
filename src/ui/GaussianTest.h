#pragma once
// The camera's full-screen passes: the background blur behind open screens, and the galaxy
// transition that blends the secondary camera's image over the field while the camera zooms between
// the field and the galaxy.
//
// Blur: the screen stack sets the target; the blur eases towards it every frame, and the front-end
// draws it (two half-size passes of the blur shader with "_BlurSize" = BlurSize()) only while
// ShouldDraw() holds.
//
// Transition: while DrawsTransition() the front-end draws the frame through galaxyZoomMaterial with
// "_Amount" = transitionAmount and, when TakeSecondaryImage() hands it an image, "_SecondaryMat" =
// that image (taken images are the front-end's to free). Before the secondary camera has produced an
// image the plain frame is shown. The blur is not drawn meanwhile.
#include <cstdint>
#include <string>

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Component.h"
#include "ui/CurrentView.h"

namespace drift {

class Camera;
class GameObject;

class GaussianTest : public Component {
public:
    // --- Blur.
    // Sets the value the blur eases towards; the current value follows over the next frames.
    void SetBlur(float value) { targetBlur = value; }

    // Drawn only when visibly blurred, switched on, and while no galaxy transition owns the frame.
    bool ShouldDraw() const;
    float BlurSize() const { return currentBlur; }

    float targetBlur = 0;
    float currentBlur = 0;
    bool useBlur = true;
    // The blur material; the scene may leave it empty for the default shader.
    std::string postprocessMaterial;

    static constexpr float kEaseRate = 4;
    static constexpr float kDrawThreshold = 0.001f;
    static constexpr const char* kDefaultShader = "Custom/Gaussian";

    // --- Galaxy transition, driven by the camera controller.
    // Toward Galaxy: the secondary camera on, amount 0, the field's interface hidden. Toward System:
    // the main camera draws the standard layers, the secondary camera on, amount 1.
    void StartTransition(CurrentView toward);
    // Toward Galaxy: amount 0, the main camera draws the secondary layers, the secondary camera off.
    // Toward System: amount 0, the secondary camera off, the field's interface shown, and the field
    // told the main camera's size again.
    void EndTransition(CurrentView toward);
    // transitionAmount = zoomCurve(value).
    void SetTransitionAmount(float value);
    bool DrawsTransition() const { return transitionAmount > 0; }

    // The secondary camera's latest image (an id of the front-end's; 0 = none). Taking it clears it.
    void SetSecondaryImage(uint64_t image) { renderTexture = image; }
    uint64_t TakeSecondaryImage();

    std::string galaxyZoomMaterial = "Custom/GalaxyZoom";
    float transitionAmount = 0;
    uint64_t renderTexture = 0;
    Camera* secondaryCamera = nullptr;
    Camera* mainCamera = nullptr;
    AnimationCurve zoomCurve;  // ease-in-out 0..1 unless the scene sets one
    uint32_t standardMask = ~0u;
    uint32_t secondaryMask = ~0u;
    GameObject* systemUI = nullptr;

    std::string TypeName() const override { return "GaussianTest"; }

protected:
    void Awake() override;
    void Update() override;

private:
    void SetSecondaryCameraOn(bool on);
    void SetSystemUIShown(bool shown);
};

}  // namespace drift
