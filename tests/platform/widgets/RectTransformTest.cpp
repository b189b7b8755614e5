#include <gtest/gtest.h>

#include "platform/engine/Scene.h"
#include "platform/widgets/RectTransform.h"

namespace drift {
namespace {

TEST(RectTransform, WorldRectFollowsPivotScaleAndStretch) {
    Scene scene;
    GameObject* canvas = scene.CreateObject("Canvas");
    auto* crt = canvas->AddComponent<RectTransform>();
    crt->size = {1080, 1920};
    canvas->localPosition = {540, 960, 0};  // pivot at the centre; the canvas covers 0..1080 x 0..1920

    GameObject* panel = canvas->CreateChild("Panel");
    auto* prt = panel->AddComponent<RectTransform>();
    prt->StretchToParent({-40, -40});
    EXPECT_EQ(prt->WorldRect(), (Rect{20, 20, 1040, 1880}));

    GameObject* corner = panel->CreateChild("Corner");
    auto* rt = corner->AddComponent<RectTransform>();
    rt->size = {100, 50};
    rt->pivot = {0, 1};
    rt->anchorMin = rt->anchorMax = {0, 1};
    rt->SetAnchoredPosition({10, -10});
    EXPECT_EQ(rt->WorldRect(), (Rect{30, 1900 - 10 - 50, 100, 50}));
    EXPECT_EQ(rt->AnchoredPosition(), (Vec2{10, -10}));

    corner->localScale = {2, 2, 1};
    EXPECT_EQ(rt->WorldRect(), (Rect{30, 1890 - 100, 200, 100}));
}

}  // namespace
}  // namespace drift
