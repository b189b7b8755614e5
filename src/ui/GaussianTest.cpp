#include "ui/GaussianTest.h"

#include "platform/engine/Math.h"
#include "platform/engine/Time.h"

namespace drift {

void GaussianTest::Awake() {
    if (postprocessMaterial.empty()) postprocessMaterial = kDefaultShader;
}

void GaussianTest::Update() {
    // Lerp clamps its factor, so a long frame lands on the target instead of overshooting.
    currentBlur = mathf::Lerp(currentBlur, targetBlur, time().deltaTime * kEaseRate);
}

bool GaussianTest::ShouldDraw() const {
    if (galaxyTransitionRunning) return false;
    return currentBlur > kDrawThreshold && useBlur;
}

}  // namespace drift
