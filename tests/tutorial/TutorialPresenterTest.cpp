#include "tutorial/TutorialPresenter.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

namespace drift {
namespace {

// A "*" step picks, among the rocks' panels, the one nearest the centre whose button is shown: the
// first rock to scan whatever the field's seed laid where, then the scanned rock's MINE.
TEST(TutorialPresenterTarget, AStarStepPicksTheNearestPanelWhoseRestIsShown) {
    Scene scene;
    GameObject* panels = scene.CreateObject("Panels");
    struct Rock {
        const char* name;
        Vec3 at;
        bool scanShown, mineShown;
    };
    const Rock rocks[] = {{"Far", {9, 0, 0}, true, false},
                          {"Near", {1, -2, 0}, true, false},
                          {"Scanned", {0, 1, 0}, false, true}};
    for (const Rock& r : rocks) {
        GameObject* panel = scene.CreateObject(r.name, panels);
        panel->localPosition = r.at;
        GameObject* content = scene.CreateObject("Content", panel);
        scene.CreateObject("ScanButton", content)->SetActive(r.scanShown);
        scene.CreateObject("MineButton", content)->SetActive(r.mineShown);
    }
    TutorialPresenter* presenter = scene.CreateObject("Presenter")->AddComponent<TutorialPresenter>();
    EXPECT_EQ(presenter->ResolveTarget("Panels/*/Content/ScanButton"),
              scene.Find("Panels/Near/Content/ScanButton"));
    EXPECT_EQ(presenter->ResolveTarget("Panels/*/Content/MineButton"),
              scene.Find("Panels/Scanned/Content/MineButton"));
    EXPECT_EQ(presenter->ResolveTarget("Panels/*/Content/BuildButton"), nullptr);
    EXPECT_EQ(presenter->ResolveTarget("Nowhere/*/Content/ScanButton"), nullptr);
    EXPECT_EQ(presenter->ResolveTarget("Panels/Far/Content/ScanButton"),
              scene.Find("Panels/Far/Content/ScanButton"));
}

}  // namespace
}  // namespace drift
