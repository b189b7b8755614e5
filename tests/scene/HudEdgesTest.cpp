#include "scene/HudEdges.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "core/ReadabilityPrefs.h"
#include "platform/engine/Camera.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/RectTransform.h"
#include "platform/services/Prefs.h"
#include "platform/services/Services.h"
#include "scene/HudBuilder.h"
#include "scene/PlayerDriver.h"
#include "ui/CanvasFit.h"
#include "ui/HudScale.h"
#include "ui/UIScreen.h"
#include "ui/input/PointerRouter.h"
#include "ui/input/ViewMapping.h"

namespace drift {
namespace {

using test::PlayerDriver;

Rect At(GameObject* g) { return g->GetComponent<RectTransform>()->WorldRect(); }

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool Inside(const Rect& r, Vec2 canvas) {
    return r.x >= -0.5f && r.y >= -0.5f && r.x + r.width <= canvas.x + 0.5f && r.y + r.height <= canvas.y + 0.5f;
}

// Nothing of the HUD leaves the canvas and no two of its buttons overlap.
void ExpectHudInsideWithoutOverlaps(GameObject* hud, Vec2 canvas) {
    std::vector<RectTransform*> rects;
    hud->GetComponentsInChildren<RectTransform>(rects, true);
    for (RectTransform* r : rects) EXPECT_TRUE(Inside(r->WorldRect(), canvas)) << r->gameObject().Path();
    std::vector<Button*> buttons;
    for (auto& child : hud->children())
        if (Button* b = child->GetComponent<Button>()) buttons.push_back(b);
    ASSERT_GT(buttons.size(), 12u);
    for (size_t i = 0; i < buttons.size(); ++i)
        for (size_t j = i + 1; j < buttons.size(); ++j)
            EXPECT_FALSE(Overlap(At(&buttons[i]->gameObject()), At(&buttons[j]->gameObject())))
                << buttons[i]->gameObject().name() << " and " << buttons[j]->gameObject().name();
}

// Every object under the canvas roots with its rect, by path.
std::map<std::string, Rect> CanvasRects(Scene& scene) {
    std::map<std::string, Rect> out;
    for (auto& root : scene.Roots()) {
        if (!root->GetComponent<RectTransform>()) continue;
        std::vector<RectTransform*> rects;
        root->GetComponentsInChildren<RectTransform>(rects, true);
        for (RectTransform* r : rects) out[r->gameObject().Path()] = r->WorldRect();
    }
    return out;
}

const char* const kRightColumn[] = {"AchievementsButton", "VIPButton", "AugmentsButton", "DailyRewardButton",
                                    "GalaxyButton", "GemShopButton", "OptionsButton", "GemLabel"};
const char* const kLeftColumn[] = {"BonusButton", "BoostIcon", "VaultButton", "ExpeditionAlert", "ResearchButton",
                                   "TargetPicture"};

// In a landscape window the side columns run along the window's sides, each element as far in from
// its edge as in the phone's portrait; the counters and the bottom row stay in the middle; the top
// bar spans the width; nothing leaves the window and no two buttons overlap.
TEST(HudEdges, SideColumnsRunAlongTheSidesOfALandscapeWindow) {
    PlayerDriver p;
    GameObject* hud = p.Find("Canvas/HUD");
    std::map<std::string, Rect> portrait;
    for (auto& child : hud->children()) portrait[child->name()] = At(child.get());
    for (const char* name : kRightColumn) ASSERT_TRUE(portrait.count(name)) << name;
    for (const char* name : kLeftColumn) ASSERT_TRUE(portrait.count(name)) << name;

    for (Vec2 window : {Vec2{1280, 720}, Vec2{1920, 1080}, Vec2{2560, 1080}, Vec2{1000, 1000}}) {
        SCOPED_TRACE(testing::Message() << window.x << "x" << window.y);
        const Vec2 canvas = ViewMapping::CanvasSize(int(window.x), int(window.y));
        CanvasFit::Apply(p.scene, canvas);  // 1280x720 and 1920x1080 share one canvas
        ASSERT_EQ(CanvasFit::Current(p.scene).x, canvas.x);
        const float shift = (canvas.x - 1080) / 2;
        for (const char* name : kRightColumn) {
            const Rect r = At(hud->Find(name)), before = portrait[name];
            EXPECT_FLOAT_EQ(canvas.x - (r.x + r.width), 1080 - (before.x + before.width)) << name;
            EXPECT_GT(r.x, canvas.x - 300) << name << " by the right edge";
        }
        for (const char* name : kLeftColumn) {
            const Rect r = At(hud->Find(name));
            EXPECT_FLOAT_EQ(r.x, portrait[name].x) << name;
            EXPECT_LT(r.x + r.width, 300) << name << " by the left edge";
        }
        for (const char* name : {"GoldCounter", "PerMinuteLabel", "UpgradesButton", "ShopButton", "AsteroidsButton"})
            EXPECT_FLOAT_EQ(At(hud->Find(name)).x, portrait[name].x + shift) << name << " in the middle";
        const Rect bar = At(hud->Find("TopBar"));
        EXPECT_FLOAT_EQ(bar.x, 0);
        EXPECT_FLOAT_EQ(bar.width, canvas.x);

        ExpectHudInsideWithoutOverlaps(hud, canvas);
    }
}

// Screens open at the phone's readable width in the middle of a landscape window, their dimming
// over all of it.
TEST(HudEdges, ScreensOpenAtTheReadableWidthInTheMiddle) {
    PlayerDriver p;
    const Vec2 canvas = ViewMapping::CanvasSize(1920, 1080);
    CanvasFit::Apply(p.scene, canvas);
    p.Press("Canvas/HUD/UpgradesButton");
    p.scene.Advance(0.6);
    UIScreen* screen = p.Find("Canvas/Screens/UpgradesScreen")->GetComponent<UIScreen>();
    ASSERT_TRUE(screen->IsOpen());
    const Rect r = At(&screen->gameObject());
    EXPECT_FLOAT_EQ(r.width, 1080);
    EXPECT_FLOAT_EQ(r.height, 1920);
    EXPECT_FLOAT_EQ(r.center().x, canvas.x / 2);
    const Rect overlay = At(p.Find("Canvas/Overlay"));
    EXPECT_FLOAT_EQ(overlay.x, 0);
    EXPECT_FLOAT_EQ(overlay.width, canvas.x);
    const Rect blocker = At(p.Find("Canvas/TutorialCharacter/Blocker"));
    EXPECT_FLOAT_EQ(blocker.width, canvas.x) << "the tutorial's blocker covers the side columns too";
}

// The field's first view in a landscape window: the first ring with its panels on the screen, clear
// of every HUD graphic, at 100 % and with the HUD at its largest.
TEST(HudEdges, FirstRingStaysInTheOpenInALandscapeWindow) {
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        const int percent = seed % 2 ? 100 : 150;
        SCOPED_TRACE(testing::Message() << "seed " << seed << " at " << percent << " %");
        PlayerDriver p(seed);
        ReadabilityPrefs::SetScalePercent(*p.scene.services().prefs, percent);
        const Vec2 canvas = ViewMapping::CanvasSize(1280, 720);
        CanvasFit::Apply(p.scene, canvas);
        p.ledger().AddCurrency(1e6, CurrencyType::Gold, false);
        for (int i = 0; i < p.game().AsteroidCount(); ++i) p.game().GetAsteroid(i)->SetState(AsteroidState::Scanned);
        for (int i = 0; i < p.game().AsteroidCount(); ++i) p.game().BuildOutpost(i);
        p.scene.Advance(0.5);
        const Camera& camera = *Camera::Instance();
        auto toScreen = [&](const Rect& w) {
            const Vec2 a = camera.WorldToScreen({w.x, w.y, 0}), b = camera.WorldToScreen({w.x + w.width, w.y + w.height, 0});
            return Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
        };
        std::vector<std::pair<std::string, Rect>> field;
        for (int i = 0; i < p.game().AsteroidCount(); ++i) {
            const Vec3 c = p.game().GetAsteroid(i)->gameObject().WorldPosition();
            const float r = 0.5f * p.game().GetAsteroid(i)->ScaleFactor();
            field.emplace_back("rock " + std::to_string(i), toScreen({c.x - r, c.y - r, 2 * r, 2 * r}));
        }
        for (const char* root : {"WorldCanvas/ScanPanels", "WorldCanvas/OutpostMarkers"}) {
            std::vector<Graphic*> graphics;
            p.Find(root)->GetComponentsInChildren<Graphic>(graphics);
            for (Graphic* g : graphics)
                if (g->isActiveAndEnabled() && g->color.a > 0 && g->rectTransform())
                    field.emplace_back(g->gameObject().Path(), toScreen(g->rectTransform()->WorldRect()));
        }
        ASSERT_GT(field.size(), 4u);
        std::vector<Graphic*> hud;
        p.Find("Canvas/HUD")->GetComponentsInChildren<Graphic>(hud);
        for (const auto& [what, rect] : field) {
            EXPECT_TRUE(Inside(rect, canvas)) << what << " leaves the screen";
            for (Graphic* g : hud) {
                if (g->isActiveAndEnabled() && g->color.a > 0 && g->rectTransform()) {
                    EXPECT_FALSE(Overlap(rect, g->rectTransform()->WorldRect())) << what << " under " << g->gameObject().Path();
                }
            }
        }
        if (HasFailure()) return;
    }
}

// A tap in a landscape window lands on the side button drawn there, through the window's pointer
// routing; after a resize to portrait the same button takes a tap at its portrait place again.
TEST(HudEdges, TapsFollowTheLayoutThroughAResize) {
    PlayerDriver p;
    PointerRouter router(p.scene);
    double now = 0;
    auto tap = [&](const ViewMapping& view, const std::string& path) {
        const Vec2 out = view.canvas().Apply(At(p.Find(path)).center());
        router.Press(out.x, out.y, now);
        now += PlayerDriver::kFrame;
        router.BeginFrame(PlayerDriver::kFrame, now);
        p.scene.Step(PlayerDriver::kFrame);
        router.Release(out.x, out.y, now);
        p.scene.Advance(0.6);
        return out;
    };
    UIScreen* achievements = p.Find("Canvas/Screens/AchievementsScreen")->GetComponent<UIScreen>();

    const ViewMapping wide(1280, 720);
    CanvasFit::Apply(p.scene, wide.canvasSize());
    router.SetView(wide);
    const Vec2 wideAt = tap(wide, "Canvas/HUD/AchievementsButton");
    EXPECT_GT(wideAt.x, 1280 - 60) << "drawn at the window's right edge";
    EXPECT_TRUE(achievements->IsOpen());
    // The dimmed sides beside an open screen take taps, as the portrait screen covering the HUD does.
    UIScreen* vip = p.Find("Canvas/Screens/VIPScreen")->GetComponent<UIScreen>();
    tap(wide, "Canvas/HUD/VIPButton");
    EXPECT_FALSE(vip->IsOpen()) << "the HUD beside an open screen was pressed";
    EXPECT_TRUE(achievements->IsOpen());
    tap(wide, "Canvas/Screens/AchievementsScreen/CloseButton");
    EXPECT_FALSE(achievements->IsOpen());
    tap(wide, "Canvas/HUD/VIPButton");
    EXPECT_TRUE(vip->IsOpen()) << "with no screen open the sides are the HUD's again";
    tap(wide, "Canvas/Screens/VIPScreen/CloseButton");
    ASSERT_FALSE(vip->IsOpen());

    const ViewMapping tall(540, 960);
    CanvasFit::Apply(p.scene, tall.canvasSize());
    router.SetView(tall);
    const Vec2 tallAt = tap(tall, "Canvas/HUD/AchievementsButton");
    EXPECT_NEAR(tallAt.x, (470 + 540) / 2.0f, 0.5f) << "back at its portrait place";
    EXPECT_TRUE(achievements->IsOpen());
}

// An interface scale above 100 % in a landscape window draws the HUD larger along the window's
// edges: every element grows by the scale and keeps its scaled distance from its own edges, the top
// bar spans the width at the top, nothing leaves the window and no two buttons overlap; a tap lands
// on the larger button. Back at 100 % everything is where it was.
TEST(HudEdges, ALargerInterfaceScaleGrowsTheHudAlongTheEdges) {
    PlayerDriver p;
    GameObject* hud = p.Find("Canvas/HUD");
    const std::map<std::string, Rect> portrait = CanvasRects(p.scene);
    struct Case {
        int w, h, percent;
        float scale;
    } cases[] = {{1920, 1080, 150, 1.5f}, {1280, 720, 125, 1.25f}, {1000, 1000, 150, 1.5f}, {600, 900, 150, 1280.0f / 1080}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " at " << c.percent << " %");
        const ViewMapping view(c.w, c.h);
        const Vec2 canvas = view.canvasSize();
        ReadabilityPrefs::SetScalePercent(*p.scene.services().prefs, 100);
        CanvasFit::Apply(p.scene, canvas);
        const std::map<std::string, Rect> plain = CanvasRects(p.scene);
        ReadabilityPrefs::SetScalePercent(*p.scene.services().prefs, c.percent);
        EXPECT_TRUE(CanvasFit::Apply(p.scene, canvas));
        EXPECT_FALSE(CanvasFit::Apply(p.scene, canvas)) << "an unchanged canvas and scale change nothing";
        const float s = p.scene.Instance<HudScale>()->applied();
        EXPECT_NEAR(s, c.scale, 1e-4f);

        for (auto& child : hud->children()) {
            const Rect r = At(child.get()), before = plain.at(child->GetComponent<RectTransform>()->gameObject().Path());
            if (child->name() == "TopBar") {
                EXPECT_FLOAT_EQ(r.width, canvas.x);
                EXPECT_NEAR(r.y + r.height, canvas.y, 0.01f) << "under the top edge";
                EXPECT_NEAR(r.height, before.height * s, 0.01f);
                continue;
            }
            EXPECT_NEAR(r.width, before.width * s, 0.01f) << child->name();
            EXPECT_NEAR(r.height, before.height * s, 0.01f) << child->name();
        }
        for (const char* name : kRightColumn) {
            const Rect r = At(hud->Find(name)), before = plain.at("Canvas/HUD/" + std::string(name));
            EXPECT_NEAR(canvas.x - (r.x + r.width), (canvas.x - (before.x + before.width)) * s, 0.05f) << name;
        }
        for (const char* name : kLeftColumn) {
            const Rect r = At(hud->Find(name)), before = plain.at("Canvas/HUD/" + std::string(name));
            EXPECT_NEAR(r.x, before.x * s, 0.05f) << name;
            const bool low = before.center().y < canvas.y / 2;
            if (low) EXPECT_NEAR(r.y, before.y * s, 0.05f) << name << " as far up from the bottom, scaled";
            else EXPECT_NEAR(canvas.y - (r.y + r.height), (canvas.y - (before.y + before.height)) * s, 0.05f) << name;
        }
        ExpectHudInsideWithoutOverlaps(hud, canvas);
        // The screens keep the canvas's own layout.
        const Rect screen = At(p.Find("Canvas/Screens/UpgradesScreen"));
        EXPECT_FLOAT_EQ(screen.height, 1920);
        if (HasFailure()) return;
    }

    ReadabilityPrefs::SetScalePercent(*p.scene.services().prefs, 100);
    CanvasFit::Apply(p.scene, ViewMapping::CanvasSize(540, 960));
    const std::map<std::string, Rect> after = CanvasRects(p.scene);
    for (const auto& [path, rect] : portrait) {
        if (path.rfind("Canvas/HUD", 0) != 0) continue;
        auto it = after.find(path);
        if (it == after.end()) continue;
        EXPECT_NEAR(it->second.x, rect.x, 0.01f) << path;
        EXPECT_NEAR(it->second.y, rect.y, 0.01f) << path;
        EXPECT_NEAR(it->second.width, rect.width, 0.01f) << path;
    }

    ReadabilityPrefs::SetScalePercent(*p.scene.services().prefs, 150);
    // A tap through the window's pointer routing where only the larger button reaches presses it.
    PointerRouter router(p.scene);
    const ViewMapping wide(1920, 1080);
    CanvasFit::Apply(p.scene, wide.canvasSize());
    router.SetView(wide);
    const Rect vipButton = At(p.Find("Canvas/HUD/VIPButton"));
    const Vec2 out = wide.canvas().Apply({vipButton.x + vipButton.width * 0.1f, vipButton.center().y});
    router.Press(out.x, out.y, 0);
    router.BeginFrame(PlayerDriver::kFrame, PlayerDriver::kFrame);
    p.scene.Step(PlayerDriver::kFrame);
    router.Release(out.x, out.y, PlayerDriver::kFrame);
    p.scene.Advance(0.6);
    EXPECT_TRUE(p.Find("Canvas/Screens/VIPScreen")->GetComponent<UIScreen>()->IsOpen());
}

// Portrait, landscape and back: every interface element is where the portrait build put it.
TEST(HudEdges, BackToPortraitEverythingIsWhereItWas) {
    PlayerDriver p;
    const std::map<std::string, Rect> before = CanvasRects(p.scene);
    ASSERT_GT(before.size(), 100u);
    CanvasFit::Apply(p.scene, ViewMapping::CanvasSize(1920, 1080));
    p.scene.Step(PlayerDriver::kFrame);
    CanvasFit::Apply(p.scene, ViewMapping::CanvasSize(540, 960));
    const std::map<std::string, Rect> after = CanvasRects(p.scene);
    for (const auto& [path, rect] : before) {
        auto it = after.find(path);
        if (it == after.end()) continue;  // made or let go by the frame in between
        EXPECT_NEAR(it->second.x, rect.x, 0.01f) << path;
        EXPECT_NEAR(it->second.y, rect.y, 0.01f) << path;
        EXPECT_NEAR(it->second.width, rect.width, 0.01f) << path;
    }
}

}  // namespace
}  // namespace drift
