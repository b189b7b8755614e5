#include <gtest/gtest.h>

#include "MidGame.h"
#include "RenderHarness.h"
#include "field/GameManager.h"
#include "field/MiningStation.h"
#include "field/Outpost.h"
#include "platform/engine/Camera.h"

namespace drift {
namespace {

TEST(MidGameRender, OutpostsShipsAndRoutesAreDrawnOverTheField) {
    auto scene = MidGame::Build(4, 6, 20);
    RenderHarness harness;
    Picture pic = harness.Render(*scene);
    pic.Save("midgame.png");
    Scene::ActiveScope active(*scene);
    ASSERT_GE(GameManager::Instance()->GetOutpostCount(), 1);
    EXPECT_GT(harness.renderer().scene().field().itemCount(), 20u);

    // Zoomed out past the sensor range: the fog closes the field in.
    Camera* wide = scene->Instance<Camera>();
    wide->orthographicSize = 34;
    wide->gameObject().localPosition = GameManager::Instance()->FogCentre() + Vec3{0, 0, -10};
    harness.Render(*scene).Save("midgame_wide.png");

    // Close to the first outpost.
    Camera* camera = scene->Instance<Camera>();
    camera->gameObject().localPosition = GameManager::Instance()->GetOutpost(0)->gameObject().WorldPosition() + Vec3{0, 0, -10};
    camera->orthographicSize = 3;
    // Heat up the station's laser, as a player tapping would.
    for (int i = 0; i < 12; ++i) {
        MiningStation::Instance()->Tap();
        scene->Advance(0.1);
    }
    harness.Render(*scene).Save("midgame_close.png");
}

}  // namespace
}  // namespace drift
