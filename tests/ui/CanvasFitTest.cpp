#include "ui/CanvasFit.h"

#include <gtest/gtest.h>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/widgets/RectTransform.h"

namespace drift {
namespace {

// A canvas with what a HUD holds: a stretched layer, and on it an element at the centre, one pinned
// to the right edge, one to the left edge, a child of the pinned one, and a bar stretched over the
// top; and a second canvas root, and a camera.
struct CanvasFitScene : ::testing::Test {
    Scene scene;
    GameObject* canvas = nullptr;
    GameObject* layer = nullptr;
    GameObject* middle = nullptr;
    GameObject* right = nullptr;
    GameObject* left = nullptr;
    GameObject* badge = nullptr;
    GameObject* bar = nullptr;
    GameObject* fixed = nullptr;
    GameObject* other = nullptr;
    Camera* camera = nullptr;

    void SetUp() override {
        canvas = scene.CreateObject("Canvas");
        canvas->AddComponent<RectTransform>()->size = {1080, 1920};
        canvas->localPosition = {540, 960, 0};
        layer = scene.CreateObject("Layer", canvas);
        layer->AddComponent<RectTransform>()->StretchToParent();
        middle = RectTransform::CreateChild(scene, layer, "Middle", {0, 875}, {600, 100});
        right = RectTransform::CreateChild(scene, layer, "Right", {470, -635}, {100, 100});
        Pin(right, 1);
        left = RectTransform::CreateChild(scene, layer, "Left", {-470, -305}, {100, 100});
        Pin(left, 0);
        badge = RectTransform::CreateChild(scene, right, "Badge", {40, 40}, {36, 36});
        bar = RectTransform::CreateChild(scene, layer, "Bar", {0, 855}, {1080, 210});
        RectTransform* barRect = bar->GetComponent<RectTransform>();
        barRect->anchorMin.x = 0;
        barRect->anchorMax.x = 1;
        barRect->size.x = 0;
        // Fixed at the reference width, as the screens' layer is.
        fixed = RectTransform::CreateChild(scene, canvas, "Screens", {}, {1080, 1920});
        other = scene.CreateObject("OtherCanvas");
        other->AddComponent<RectTransform>()->size = {1080, 1920};
        other->localPosition = {540, 960, 0};
        camera = scene.CreateObject("Camera")->AddComponent<Camera>();
    }
    static void Pin(GameObject* g, float side) {
        RectTransform* rt = g->GetComponent<RectTransform>();
        rt->anchorMin.x = rt->anchorMax.x = side;
    }
    static Rect At(GameObject* g) { return g->GetComponent<RectTransform>()->WorldRect(); }
};

TEST_F(CanvasFitScene, WideCanvasKeepsEveryElementAtItsAnchor) {
    const Rect rightBefore = At(right), leftBefore = At(left), middleBefore = At(middle);
    ASSERT_TRUE(CanvasFit::Apply(scene, {3413, 1920}));

    EXPECT_FLOAT_EQ(At(canvas).x, 0);
    EXPECT_FLOAT_EQ(At(canvas).width, 3413);
    EXPECT_FLOAT_EQ(At(other).width, 3413) << "every screen canvas";
    EXPECT_FLOAT_EQ(At(other).x, 0);
    EXPECT_EQ(camera->viewport.x, 3413);
    EXPECT_EQ(camera->viewport.y, 1920);

    // As far in from the right edge as before, and from the left edge.
    EXPECT_FLOAT_EQ(3413 - (At(right).x + At(right).width), 1080 - (rightBefore.x + rightBefore.width));
    EXPECT_FLOAT_EQ(At(right).y, rightBefore.y);
    EXPECT_FLOAT_EQ(At(left).x, leftBefore.x);
    // The centre's element at the new centre, the child with its parent.
    EXPECT_FLOAT_EQ(At(middle).center().x, 3413 / 2.0f);
    EXPECT_FLOAT_EQ(At(middle).width, middleBefore.width);
    EXPECT_FLOAT_EQ(At(badge).center().x - At(right).center().x, 40);
    // The stretched bar over the whole width, the fixed layer at the reference width in the middle.
    EXPECT_FLOAT_EQ(At(bar).x, 0);
    EXPECT_FLOAT_EQ(At(bar).width, 3413);
    EXPECT_FLOAT_EQ(At(fixed).width, 1080);
    EXPECT_FLOAT_EQ(At(fixed).center().x, 3413 / 2.0f);
}

// Back to the portrait shape everything is where it was built, and an unchanged size does nothing.
TEST_F(CanvasFitScene, BackToPortraitRestoresTheLayout) {
    std::vector<std::pair<GameObject*, Rect>> before;
    for (GameObject* g : {canvas, layer, middle, right, left, badge, bar, fixed, other}) before.emplace_back(g, At(g));
    EXPECT_FALSE(CanvasFit::Apply(scene, {1080, 1920})) << "already that size";
    ASSERT_TRUE(CanvasFit::Apply(scene, {1920, 1920}));
    ASSERT_TRUE(CanvasFit::Apply(scene, {3413, 1920}));
    ASSERT_TRUE(CanvasFit::Apply(scene, {1080, 1920}));
    for (auto& [g, rect] : before) {
        SCOPED_TRACE(g->Path());
        EXPECT_NEAR(At(g).x, rect.x, 1e-3f);
        EXPECT_NEAR(At(g).y, rect.y, 1e-3f);
        EXPECT_NEAR(At(g).width, rect.width, 1e-3f);
        EXPECT_NEAR(At(g).height, rect.height, 1e-3f);
    }
    EXPECT_EQ(camera->viewport.x, 1080);
    EXPECT_EQ(CanvasFit::Current(scene).x, 1080);
}

}  // namespace
}  // namespace drift
