#pragma once
// Renders a scene offscreen for the front-end's tests and reads pixels of the result.
#include <cstdint>
#include <string>
#include <vector>

#include "frontend/FrameRenderer.h"
#include "frontend/OffscreenTarget.h"
#include "platform/engine/Math.h"

namespace drift {

class Scene;

struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    Color At(int x, int y) const;
    // Mean colour over a box of output pixels.
    Color Mean(int x0, int y0, int x1, int y1) const;
    void Save(const std::string& name) const;  // into the build's test folder, to look at
};

class RenderHarness {
public:
    RenderHarness(int width = 540, int height = 960);
    Picture Render(Scene& scene, double realTime = 10);
    FrameRenderer& renderer() { return frame_; }

private:
    OffscreenTarget target_;
    FrameRenderer frame_;
};

}  // namespace drift
