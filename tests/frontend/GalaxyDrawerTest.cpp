#include <gtest/gtest.h>

#include "MidGame.h"
#include "RenderHarness.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "ui/BasicCameraController.h"
#include "ui/GalaxyMap.h"

namespace drift {
namespace {

float Luma(Color c) { return c.r * 0.3f + c.g * 0.59f + c.b * 0.11f; }

int BrightPixels(const Picture& p, int y0, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = 0; x < p.width; ++x) n += Luma(p.At(x, y)) > 0.6f;
    return n;
}

bool SamePicture(const Picture& a, const Picture& b) { return a.rgba == b.rgba; }

TEST(GalaxyDrawer, GalaxyViewDrawsItsStarsAndNothingOfTheFieldOrItsInterface) {
    auto scene = MidGame::Build(3, 3, 5);
    Scene::ActiveScope active(*scene);
    RenderHarness harness;
    BasicCameraController* camera = BasicCameraController::Instance();
    GameObject* hud = scene->Find("Canvas/HUD");
    ASSERT_NE(hud, nullptr);

    // In the field the HUD is on screen: taking it away changes the picture.
    Picture field = harness.Render(*scene);
    hud->SetActive(false);
    EXPECT_FALSE(SamePicture(field, harness.Render(*scene)));
    hud->SetActive(true);

    camera->ZoomOutToGalaxyView();
    scene->Advance(2.6);
    ASSERT_EQ(camera->currentView, CurrentView::Galaxy);
    Picture galaxy = harness.Render(*scene);
    galaxy.Save("galaxy_view.png");
    EXPECT_EQ(harness.renderer().scene().field().itemCount(), 1u) << "the galaxy, and no rock, ship or route";
    // Stars and their names fill the middle of the view; the field's centre showed far fewer.
    const int stars = BrightPixels(galaxy, 250, 800);
    EXPECT_GT(stars, 400);
    hud->SetActive(false);
    EXPECT_TRUE(SamePicture(galaxy, harness.Render(*scene))) << "the HUD draws nothing in the galaxy view";
    hud->SetActive(true);

    // Zoomed out to the widest galaxy view the whole spiral's core is in sight, still drawn.
    camera->SetZoom(550);
    Picture wide = harness.Render(*scene);
    wide.Save("galaxy_view_wide.png");
    EXPECT_GT(BrightPixels(wide, 100, 860), 300);
}

TEST(GalaxyDrawer, NoLayoutDrawsNothing) {
    Scene scene;
    GalaxyMap* map = nullptr;
    scene.Build([&] {
        GameObject* cam = scene.CreateObject("Main Camera");
        cam->localPosition = {0, 0, -10};
        cam->AddComponent<Camera>()->orthographicSize = 300;
        map = scene.CreateObject("GalaxyView")->AddComponent<GalaxyMap>();  // an empty template
    });
    RenderHarness harness;
    Picture empty = harness.Render(scene);
    map->gameObject().SetActive(false);
    EXPECT_TRUE(SamePicture(empty, harness.Render(scene)));
}

}  // namespace
}  // namespace drift
