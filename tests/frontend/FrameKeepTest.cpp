#include <gtest/gtest.h>

#include <vector>

#include "frontend/FrameRenderer.h"
#include "frontend/GlWindow.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/widgets/Image.h"
#include "support/Showcase.h"
#include "ui/GaussianTest.h"

namespace drift {
namespace {

// A screen standing still over a wholly blurred field: the frames between those that draw the small
// field would show the last frame again, so the window is told to present nothing. Anything that
// changes the screens, and every caller that does not ask, gets a drawn frame.
TEST(FrameKeep, OnGlAStillScreenOverAWholeBlurKeepsTheLastFrameAndAnyChangeIsDrawn) {
    test::GlWindow gl(540, 960);
    DRIFT_NEED_GL(gl);
    Scene scene{7};
    const Showcase show = Showcase::Build(scene);
    GaussianTest* blur = nullptr;
    scene.Build([&] { blur = scene.CreateObject("Blur")->AddComponent<GaussianTest>(); });
    blur->targetBlur = blur->currentBlur = 0.004f;
    scene.Advance(0.5);
    FrameRenderer frame(gl.renderer());
    const auto frames = [&](int n, bool mayKeep) {
        std::vector<bool> drawn;
        for (int i = 0; i < n; ++i) drawn.push_back(frame.Render(scene, 540, 960, 10, mayKeep));
        return drawn;
    };
    frames(2 * BlurPass::kSmallEvery, true);  // the screens' layer kept
    std::vector<bool> want;
    for (int i = 0; i < 2 * BlurPass::kSmallEvery; ++i) want.push_back(i % BlurPass::kSmallEvery == 0);
    EXPECT_EQ(frames(2 * BlurPass::kSmallEvery, true), want) << "drawn only with a new small field";
    EXPECT_EQ(frames(BlurPass::kSmallEvery, false), std::vector<bool>(size_t(BlurPass::kSmallEvery), true))
        << "not asked to keep";

    EXPECT_EQ(frames(1, true), std::vector<bool>{true}) << "a new small field";
    show.marker->gameObject().localPosition.x += 10;  // a screen's element moves between them
    EXPECT_EQ(frames(2, true), (std::vector<bool>{true, false})) << "the changed screen is drawn, then kept";

    blur->targetBlur = blur->currentBlur = 0.002f;  // half blurred: the sharp field shows through
    EXPECT_EQ(frames(BlurPass::kSmallEvery, true), std::vector<bool>(size_t(BlurPass::kSmallEvery), true));
}

}  // namespace
}  // namespace drift
