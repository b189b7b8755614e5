#pragma once
// The background blur behind open screens. The screen stack sets the target; the blur eases towards
// it every frame, and the front-end draws it (two half-size passes of the blur shader with the
// shader's "_BlurSize" = BlurSize()) only while ShouldDraw() holds.
#include <string>

#include "platform/engine/Component.h"

namespace drift {

class GaussianTest : public Component {
public:
    // Sets the value the blur eases towards; the current value follows over the next frames.
    void SetBlur(float value) { targetBlur = value; }

    // Drawn only when visibly blurred, switched on, and while no galaxy transition owns the frame.
    bool ShouldDraw() const;
    float BlurSize() const { return currentBlur; }

    std::string TypeName() const override { return "GaussianTest"; }

    float targetBlur = 0;
    float currentBlur = 0;
    bool useBlur = true;
    // Set by the camera while its galaxy transition draws the frame instead.
    bool galaxyTransitionRunning = false;
    // The blur material; the scene may leave it empty for the default shader.
    std::string postprocessMaterial;

    static constexpr float kEaseRate = 4;
    static constexpr float kDrawThreshold = 0.001f;
    static constexpr const char* kDefaultShader = "Custom/Gaussian";

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace drift
