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

// The size takes the parent's size only on stretched axes, and follows it when the parent is resized;
// a rect with no stretched axis keeps its own size whatever the parent does.
TEST(RectTransform, SizeFollowsTheParentOnlyOnStretchedAxes) {
    struct Case {
        const char* name;
        Vec2 anchorMin, anchorMax;
        Vec2 before, after;  // under a 1000x500 parent, then under a 600x300 one
    };
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {40, 20}, {40, 20}},
        {"pinned to a corner", {1, 0}, {1, 0}, {40, 20}, {40, 20}},
        {"stretched across", {0, 0.5f}, {1, 0.5f}, {1040, 20}, {640, 20}},
        {"stretched up", {0.5f, 0}, {0.5f, 0.5f}, {40, 270}, {40, 170}},
        {"stretched both ways", {0, 0}, {1, 1}, {1040, 520}, {640, 320}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        GameObject* parent = scene.CreateObject("Parent");
        auto* prt = parent->AddComponent<RectTransform>();
        prt->size = {1000, 500};
        auto* rt = parent->CreateChild("Child")->AddComponent<RectTransform>();
        rt->size = {40, 20};
        rt->anchorMin = c.anchorMin;
        rt->anchorMax = c.anchorMax;
        EXPECT_EQ(rt->Size(), c.before);
        prt->size = {600, 300};
        EXPECT_EQ(rt->Size(), c.after);
    }
}

}  // namespace
}  // namespace drift
