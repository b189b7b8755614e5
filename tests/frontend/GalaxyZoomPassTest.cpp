#include <gtest/gtest.h>

#include "MidGame.h"
#include "RenderHarness.h"
#include "platform/engine/Camera.h"
#include "ui/BasicCameraController.h"
#include "ui/GaussianTest.h"

namespace drift {
namespace {

float Luma(Color c) { return c.r * 0.3f + c.g * 0.59f + c.b * 0.11f; }

float MeanLuma(const Picture& p) { return Luma(p.Mean(0, 0, p.width, p.height)); }

TEST(GalaxyZoomPass, TransitionBlendsTheSecondaryCamerasPictureOfTheGalaxyIn) {
    auto scene = MidGame::Build(3, 3, 5);
    Scene::ActiveScope active(*scene);
    RenderHarness harness;
    BasicCameraController* camera = BasicCameraController::Instance();
    GaussianTest* effect = camera->cameraPostProcess;
    ASSERT_NE(effect, nullptr);
    Camera* secondary = effect->secondaryCamera;
    ASSERT_NE(secondary, nullptr);

    camera->ZoomOutToGalaxyView();
    scene->Advance(1.5);  // most of the way out: the galaxy mostly faded in
    ASSERT_GT(effect->transitionAmount, 0.7f);
    ASSERT_LT(effect->transitionAmount, 1.0f);
    Picture blended = harness.Render(*scene);
    blended.Save("galaxy_transition.png");
    EXPECT_EQ(effect->renderTexture, 0u) << "the secondary picture was taken and used";
    EXPECT_EQ(secondary->orthographicSize, camera->Size());

    // Without the secondary camera's picture the frame is the field alone, zoomed far out: the fog
    // darkens all but the small disc of the field.
    secondary->SetEnabled(false);
    Picture fieldOnly = harness.Render(*scene);
    EXPECT_GT(MeanLuma(blended), MeanLuma(fieldOnly) + 0.03f);
    secondary->SetEnabled(true);

    // At the end the main camera draws the galaxy itself, and the picture it ends on is the one the
    // transition was fading to.
    scene->Advance(0.6);
    ASSERT_EQ(camera->currentView, CurrentView::Galaxy);
    EXPECT_FALSE(secondary->enabled());
    Picture after = harness.Render(*scene);
    EXPECT_NEAR(MeanLuma(after), MeanLuma(blended), 0.05f);
}

}  // namespace
}  // namespace drift
