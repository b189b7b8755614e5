#include <gtest/gtest.h>

#include <set>
#include <string>

#include "RenderHarness.h"
#include "frontend/ComponentDrawer.h"
#include "frontend/InterfacePass.h"
#include "platform/engine/Scene.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "support/Showcase.h"

namespace drift {
namespace {

// Marks a node; the drawer below records which ones were drawn.
struct Probe : Component {
    std::string tag;
};

struct ProbeDrawer : ComponentDrawer {
    explicit ProbeDrawer(std::set<std::string>* drawn_) : drawn(drawn_) {}
    void Draw(const Component& c, DrawContext&) const override { drawn->insert(static_cast<const Probe&>(c).tag); }
    std::set<std::string>* drawn;
};

// No camera: the world is 10 units tall over the 960 pixels, centred; the world canvas is scaled
// like the game's (one reference pixel = 0.01 units), so a 100 px panel is 96 output pixels wide
// and the screen reaches about 281 reference pixels either side of the centre.
struct WorldPanelFixture : ::testing::Test {
    Scene scene{5};
    RenderHarness harness;
    std::set<std::string> drawn;
    GameObject* panels = nullptr;

    void SetUp() override {
        harness.renderer().scene().drawers().Add<Probe, ProbeDrawer>(&drawn);
        GameObject* canvas = scene.CreateObject("WorldCanvas");
        canvas->localScale = {0.01f, 0.01f, 1};
        panels = CanvasNode(scene, canvas, "Panels", {}, {0, 0});
        scene.Advance(0.1);
    }
    GameObject* Panel(const char* tag, Vec2 at) {
        GameObject* p = CanvasNode(scene, panels, tag, at, {100, 100});
        p->AddComponent<Probe>()->tag = tag;
        return p;
    }
    GameObject* Child(GameObject* panel, const char* tag, Vec2 at) {
        GameObject* c = CanvasNode(scene, panel, tag, at, {40, 40});
        c->AddComponent<Probe>()->tag = tag;
        return c;
    }
    std::set<std::string> Frame() {
        drawn.clear();
        harness.Render(scene);
        return drawn;
    }
};

TEST_F(WorldPanelFixture, PanelsOffTheImageAreSkippedAndAnyPartOnItIsDrawn) {
    struct Case {
        const char* tag;
        Vec2 at;
        bool drawn;
    };
    const Case cases[] = {
        {"centre", {0, 0}, true},
        {"right edge, half on", {300, 0}, true},
        {"top edge, a corner on", {-300, 530}, true},
        {"far right", {1200, 0}, false},
        {"far below", {0, -1500}, false},
        {"just past the left edge", {-450, 0}, false},
    };
    for (const Case& c : cases) Panel(c.tag, c.at);
    const std::set<std::string> seen = Frame();
    for (const Case& c : cases) EXPECT_EQ(seen.count(c.tag) == 1, c.drawn) << c.tag;
    EXPECT_EQ(harness.renderer().scene().field().worldInterface().size(), 1u);
}

TEST_F(WorldPanelFixture, AChildReachingOntoTheImageKeepsItsPanelDrawn) {
    GameObject* far = Panel("far panel", {1200, 0});
    Child(far, "child on screen", {-1150, 0});  // at world x 0.5
    Child(far, "child off screen", {100, 0});
    const std::set<std::string> seen = Frame();
    EXPECT_TRUE(seen.count("far panel"));  // its subtree reaches the image, so it is visited
    EXPECT_TRUE(seen.count("child on screen"));
}

TEST_F(WorldPanelFixture, ChangesReachAnOffImagePanelByTheNextFrameOrRemeasure) {
    GameObject* far = Panel("far panel", {1200, 0});
    EXPECT_EQ(Frame().count("far panel"), 0u);
    // A child added onto the image: the panel's children changed in number, so it is measured again.
    Child(far, "new child", {-1200, 0});
    EXPECT_EQ(Frame().count("new child"), 1u);
    // The panel itself moving onto the image: its extent goes with its rect.
    GameObject* other = Panel("moving panel", {0, -1500});
    EXPECT_EQ(Frame().count("moving panel"), 0u);
    other->localPosition = {0, 0, 0};
    EXPECT_EQ(Frame().count("moving panel"), 1u);
    // A child moved within an off-image panel is seen at the latest when the extent is measured again.
    GameObject* third = Panel("third panel", {0, 1500});
    GameObject* inner = Child(third, "moved child", {0, 0});
    EXPECT_EQ(Frame().count("moved child"), 0u);
    inner->localPosition = {0, -1500, 0};
    bool seen = false;
    for (uint64_t i = 0; i <= InterfacePass::kRemeasureFrames && !seen; ++i) seen = Frame().count("moved child") == 1;
    EXPECT_TRUE(seen);
}

TEST_F(WorldPanelFixture, ScreenCanvasesAreNeverCulled) {
    GameObject* root = CanvasRoot(scene);
    // Far outside the reference canvas: screen widgets are drawn (and clipped) as they are.
    GameObject* node = CanvasNode(scene, root, "offcanvas", {5000, 5000}, {100, 100});
    node->AddComponent<Probe>()->tag = "offcanvas";
    EXPECT_EQ(Frame().count("offcanvas"), 1u);
}

// Plain opaque rectangles skip blending; what is drawn over or under them keeps its order.
TEST(OpaqueFills, KeepTheirColourAndTheirPlaceBetweenBlendedOnes) {
    Scene scene{9};
    RenderHarness harness;
    GameObject* root = CanvasRoot(scene);
    auto rect = [&](GameObject* parent, const char* name, Vec2 at, Color c) {
        GameObject* g = CanvasNode(scene, parent, name, at, {400, 400});
        g->AddComponent<Image>()->color = c;
        return g;
    };
    // Left: opaque red with translucent blue over it. Right: translucent blue under opaque red.
    GameObject* left = rect(root, "Left", {300, 960}, {1, 0, 0, 1});
    rect(left, "Over", {0, 0}, {0, 0, 1, 0.5f});
    GameObject* right = rect(root, "Right", {780, 960}, {0, 0, 1, 0.5f});
    rect(right, "Cover", {0, 0}, {1, 0, 0, 1});
    scene.Advance(0.1);
    Picture pic = harness.Render(scene);
    // Canvas (300, 960) -> output (150, 480); (780, 960) -> (390, 480).
    const Color mixed = pic.Mean(140, 470, 160, 490), covered = pic.Mean(380, 470, 400, 490);
    EXPECT_NEAR(mixed.r, 0.5f, 0.02f);
    EXPECT_NEAR(mixed.b, 0.5f, 0.02f);
    EXPECT_NEAR(covered.r, 1.0f, 0.002f);
    EXPECT_NEAR(covered.b, 0.0f, 0.002f);
}

}  // namespace
}  // namespace drift
