// The readability preferences as a player sees them: taps land where the scaled interface is drawn,
// and the high-contrast look's texts and buttons stand out from what lies behind them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "RenderHarness.h"
#include "core/ReadabilityPrefs.h"
#include "frontend/TextDrawer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/services/Services.h"
#include "platform/widgets/Animator.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "scene/MainScene.h"
#include "frontend/SceneSetup.h"
#include "scene/PlayerDriver.h"
#include "support/Showcase.h"
#include "ui/CanvasFit.h"
#include "ui/GaussianTest.h"
#include "ui/OptionsMenu.h"
#include "ui/ReadabilityMenu.h"
#include "ui/SplashScreen.h"
#include "ui/UIScreen.h"
#include "ui/input/PointerRouter.h"

namespace drift {
namespace {

constexpr int kW = 540, kH = 960;

float Luminance(Color c) {
    auto lin = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
}
float Ratio(float la, float lb) { return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f); }

struct Box {
    int x0 = kW, y0 = kH, x1 = -1, y1 = -1;  // inclusive
    bool empty() const { return x1 < x0; }
    int width() const { return x1 - x0 + 1; }
};

// Where the showcase's red square (made a button here) is drawn: the box of its red pixels.
Box RedBox(const Picture& pic) {
    Box b;
    for (int y = 0; y < pic.height; ++y)
        for (int x = 0; x < pic.width; ++x) {
            const Color c = pic.At(x, y);
            if (c.r > 0.45f && c.g < 0.15f && c.b < 0.15f)
                b = {std::min(b.x0, x), std::min(b.y0, y), std::max(b.x1, x), std::max(b.y1, y)};
        }
    return b;
}

// At every interface size the button takes a tap wherever it is drawn, and a tap just outside what is
// drawn misses it.
TEST(InterfaceScale, TapsLandWhereTheButtonIsDrawn) {
    Scene scene{7};
    Showcase show = Showcase::Build(scene);
    Button* button = show.marker->gameObject().AddComponent<Button>();
    button->targetGraphic = show.marker;
    int clicks = 0;
    button->AddListener([&] { ++clicks; });
    scene.Advance(0.5);
    RenderHarness harness(kW, kH);
    PointerRouter router(scene);
    double now = 0;
    const auto tap = [&](float x, float y) {
        router.SetView(ViewMapping::ForScene(kW, kH, scene));
        router.Press(x, y, now);
        now += 0.05;
        router.Release(x, y, now);
        scene.Step(1.0f / 60);
    };
    Box atFull;
    for (int percent : {100, 75, 90}) {
        SCOPED_TRACE(::testing::Message() << percent << " %");
        ReadabilityPrefs::SetScalePercent(*scene.services().prefs, percent);
        const Picture pic = harness.Render(scene);
        pic.Save("interface_scale_" + std::to_string(percent) + ".png");
        const Box b = RedBox(pic);
        ASSERT_FALSE(b.empty());
        if (percent == 100) atFull = b;
        const float shown = float(percent) / 100;
        EXPECT_NEAR(float(b.width()), float(atFull.width()) * shown, 2.0f) << "drawn at the size in effect";
        if (percent == 75) {
            EXPECT_GT(b.x0, atFull.x0 + 10) << "shrunk toward the centre";
        }

        const float cx = (float(b.x0) + float(b.x1)) * 0.5f, cy = (float(b.y0) + float(b.y1)) * 0.5f;
        const struct {
            float x, y;
            bool hits;
        } taps[] = {{cx, cy, true},
                    {float(b.x0) + 2.5f, float(b.y0) + 2.5f, true},
                    {float(b.x1) - 1.5f, float(b.y1) - 1.5f, true},
                    {float(b.x0) - 4, cy, false},
                    {float(b.x1) + 5, cy, false},
                    {cx, float(b.y0) - 5, false}};
        for (const auto& t : taps) {
            const int before = clicks;
            tap(t.x, t.y);
            EXPECT_EQ(clicks - before, t.hits ? 1 : 0) << "tap at (" << t.x << ", " << t.y << ")";
        }
    }
}

// Above 100 % a landscape window draws the HUD larger, and a tap lands on a HUD button where it is
// drawn: the VIP button, painted a colour nothing else on the screen has, at 100 and 150 %.
TEST(InterfaceScale, ALargerHudIsDrawnAndTappedWhereItIs) {
    constexpr int kWideW = 1280, kWideH = 720;
    test::PlayerDriver p;
    p.scene.Instance<SplashScreen>()->ForceClose();
    p.scene.Advance(0.5);
    GameObject* vip = p.Find("Canvas/HUD/VIPButton");
    ASSERT_TRUE(vip->activeInHierarchy());
    vip->GetComponent<Image>()->color = {1, 0, 1, 1};
    for (auto& child : vip->children()) child->SetActive(false);
    RenderHarness harness(kWideW, kWideH);
    const auto drawnAt = [&](int percent) {
        ReadabilityPrefs::SetScalePercent(*p.scene.services().prefs, percent);
        CanvasFit::Apply(p.scene, ViewMapping::ForScene(kWideW, kWideH, p.scene).canvasSize());
        const Picture pic = harness.Render(p.scene);
        pic.Save("interface_scale_wide_" + std::to_string(percent) + ".png");
        int x0 = kWideW, y0 = kWideH, x1 = -1, y1 = -1;
        for (int y = 0; y < pic.height; ++y)
            for (int x = 0; x < pic.width; ++x) {
                const Color c = pic.At(x, y);
                if (c.r > 0.85f && c.g < 0.15f && c.b > 0.85f)
                    x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
            }
        return std::array<int, 4>{x0, y0, x1, y1};
    };
    const auto plain = drawnAt(100), large = drawnAt(150);
    ASSERT_GE(plain[2], plain[0]);
    ASSERT_GE(large[2], large[0]);
    EXPECT_NEAR(large[2] - large[0], (plain[2] - plain[0]) * 1.5, 3) << "drawn half as wide again";
    EXPECT_NEAR(kWideW - 1 - large[2], (kWideW - 1 - plain[2]) * 1.5, 3) << "as far in from the right edge, scaled";

    // A point inside the larger button, left of where the 100 % one was drawn.
    ASSERT_LT(large[0] + 3, plain[0]);
    const float x = float(large[0] + 3), y = float(large[1] + large[3]) / 2;
    PointerRouter router(p.scene);
    router.SetView(ViewMapping::ForScene(kWideW, kWideH, p.scene));
    router.Press(x, y, p.Now());
    router.BeginFrame(test::PlayerDriver::kFrame, p.Now() + test::PlayerDriver::kFrame);
    p.scene.Step(test::PlayerDriver::kFrame);
    router.Release(x, y, p.Now());
    p.scene.Advance(0.6);
    EXPECT_TRUE(p.Find("Canvas/Screens/VIPScreen")->GetComponent<UIScreen>()->IsOpen());
}

// Reduced motion: an opening screen fades in at its full size (its red square is as wide at the
// first frames as when open, where the usual look grows it), and the galaxy zoom's light streaks
// are not drawn over the field.
TEST(ReducedMotion, ScreensDoNotGrowAndTheZoomHasNoStreaks) {
    const auto widthEarly = [](bool reduced) {
        Scene scene{7};
        Showcase show = Showcase::Build(scene);
        ReadabilityPrefs::SetReducedMotion(*scene.services().prefs, reduced);
        Animator* anim = nullptr;
        scene.Build([&] { anim = show.marker->gameObject().AddComponent<Animator>(); });
        anim->MapBool("Open", "Show", "Hide");
        RenderHarness harness(kW, kH);
        anim->SetBool("Open", true);
        scene.Advance(0.07);
        // Any red at all: the square's extent whatever its fade.
        const Picture pic = harness.Render(scene);
        Box b;
        for (int y = 130; y < 236; ++y)  // the square's place, clear of the rock below it
            for (int x = 10; x < 140; ++x) {
                const Color c = pic.At(x, y);
                if (c.r > c.g + 0.1f && c.r > c.b + 0.08f) b = {std::min(b.x0, x), std::min(b.y0, y), std::max(b.x1, x), std::max(b.y1, y)};
            }
        return b.empty() ? 0 : b.width();
    };
    const int usual = widthEarly(false), reduced = widthEarly(true);
    EXPECT_NEAR(reduced, 50, 2) << "the full 100 reference pixels at half scale";
    EXPECT_LT(usual, reduced - 2) << "the usual look is still growing";

    const auto fieldLight = [](bool reduced) {
        Scene scene{7};
        Showcase::Build(scene);
        scene.Advance(0.5);
        ReadabilityPrefs::SetReducedMotion(*scene.services().prefs, reduced);
        RenderHarness harness(kW, kH);
        const Picture before = harness.Render(scene);
        GaussianTest* fx = nullptr;
        scene.Build([&] { fx = scene.CreateObject("Effects")->AddComponent<GaussianTest>(); });
        fx->transitionAmount = 0.8f;
        const Picture during = harness.Render(scene);
        return Luminance(during.Mean(240, 450, 300, 510)) - Luminance(before.Mean(240, 450, 300, 510));
    };
    EXPECT_GT(fieldLight(false), 0.02f) << "the usual zoom rushes light over the field";
    EXPECT_LT(fieldLight(true), 0.005f);
}

// The real game in a 540x960 window: what a reader sees of each text and button.
struct Measured {
    std::string what;
    float ratio;
};

struct GameInView {
    Scene scene{5};
    RenderHarness harness{kW, kH};

    GameInView() {
        scene.SetServices(Services::Headless());
        BuildMainScene(scene);
        SceneSetup::EnsureCamera(scene);
        scene.Step(1.0f / 60);
        Scene::ActiveScope active(scene);
        SplashScreen::Instance()->ForceClose();
        scene.Advance(1);
    }
    void SetHighContrast(bool on) { ReadabilityPrefs::SetHighContrast(*scene.services().prefs, on); }

    // The median luminance of the pixels of a box (clipped to the picture); -1 when none.
    static float MedianLuminance(const Picture& pic, int x0, int y0, int x1, int y1) {
        std::vector<float> l;
        for (int y = std::max(y0, 0); y <= std::min(y1, pic.height - 1); ++y)
            for (int x = std::max(x0, 0); x <= std::min(x1, pic.width - 1); ++x) l.push_back(Luminance(pic.At(x, y)));
        if (l.empty()) return -1;
        std::nth_element(l.begin(), l.begin() + long(l.size() / 2), l.end());
        return l[l.size() / 2];
    }

    static Box Pixels(const Image& image, const ViewMapping& view) {
        const Rect r = image.rectTransform()->WorldRect();
        const Vec2 lo = view.canvas().Apply({r.x, r.y + r.height}), hi = view.canvas().Apply({r.x + r.width, r.y});
        return {int(std::lround(lo.x)), int(std::lround(lo.y)), int(std::lround(hi.x)) - 1, int(std::lround(hi.y)) - 1};
    }
    static const Image* Face(const Button* b) {
        const auto* image = b ? dynamic_cast<const Image*>(b->targetGraphic) : nullptr;
        return image && image->isActiveAndEnabled() && image->sprite.empty() && image->color.a >= 0.5f ? image : nullptr;
    }
    // The face of the button a text lies on (up to three levels up), else an empty box.
    static Box FaceUnder(const Text& text, const ViewMapping& view) {
        const GameObject* g = &text.gameObject();
        for (int up = 0; up < 3 && g; ++up, g = g->parent())
            if (const Image* face = Face(g->GetComponent<Button>())) return Pixels(*face, view);
        return {};
    }

    // Renders the picture; for every text drawn under `under` (a path prefix), its colour against the
    // picture's pixels in a band just outside its glyphs (what is behind the text at its edge), and
    // for every visible button there, the pixels at its border (1-2 px out, where the high-contrast
    // edge runs) against those a few pixels further out, behind it.
    std::vector<Measured> Measure(const std::string& under, const std::string& picture) {
        std::vector<DrawnText> drawn;
        harness.renderer().RecordTexts(&drawn);
        const Picture pic = harness.Render(scene);
        harness.renderer().RecordTexts(nullptr);
        pic.Save(picture);
        std::vector<Measured> out;
        const ViewMapping view = ViewMapping::ForScene(kW, kH, scene);
        for (const DrawnText& d : drawn) {
            const std::string path = d.text->gameObject().Path();
            if (path.rfind(under, 0) != 0 || d.alpha < 0.99f || d.worldSpace) continue;
            const int x0 = int(std::floor(d.inkMin.x)), x1 = int(std::ceil(d.inkMax.x));
            const int y0 = int(std::floor(d.inkMin.y)), y1 = int(std::ceil(d.inkMax.y));
            if (x0 < 3 || y0 < 3 || x1 > kW - 4 || y1 > kH - 4 || x1 - x0 < 4) continue;
            const int my = (y0 + y1) / 2, mh = std::max(1, (y1 - y0) / 4);
            // Behind a label on a button is the button's face: the band stays inside it.
            int lx = x0 - 3, rx = x1 + 2;
            if (const Box face = FaceUnder(*d.text, view); !face.empty() && x0 >= face.x0 && x1 <= face.x1) {
                lx = std::max(lx, face.x0 + 1);
                rx = std::min(rx, face.x1 - 2);
            }
            const float left = MedianLuminance(pic, lx, my - mh, lx + 1, my + mh);
            const float right = MedianLuminance(pic, rx, my - mh, rx + 1, my + mh);
            for (Color c : d.colours) {
                if (c.a < 0.5f) continue;
                const float face = Luminance(c);
                std::ostringstream where;
                where << path << " \"" << d.text->text << "\" at " << x0 << ".." << x1 << ", " << y0 << ".." << y1
                      << " (left " << left << ", right " << right << ", face " << face << ")";
                out.push_back({where.str(), std::min(Ratio(face, left), Ratio(face, right))});
            }
        }
        std::vector<std::pair<std::string, Box>> buttons;
        for (Button* b : scene.FindActiveObjectsOfType<Button>()) {
            const Image* image = Face(b);
            if (!image || !b->IsInteractable()) continue;
            const std::string path = b->gameObject().Path();
            if (path.rfind(under, 0) != 0) continue;
            const Box box = Pixels(*image, view);
            if (box.x0 < 8 || box.y0 < 8 || box.x1 > kW - 9 || box.y1 > kH - 9 || box.width() < 12) continue;
            buttons.push_back({path, box});
        }
        const auto nearAnother = [&](const Box& strip, const std::string& self) {
            for (const auto& [path, b] : buttons)  // with room for the other's edge
                if (path != self && strip.x0 <= b.x1 + 5 && strip.x1 >= b.x0 - 5 && strip.y0 <= b.y1 + 5 && strip.y1 >= b.y0 - 5)
                    return true;
            return false;
        };
        for (const auto& [path, b] : buttons) {
            const int mx = (b.x0 + b.x1) / 2, my = (b.y0 + b.y1) / 2, hw = b.width() / 4, hh = (b.y1 - b.y0) / 4;
            const struct {
                Box inside, outside;
            } sides[] = {{{b.x0 - 2, my - hh, b.x0 - 1, my + hh}, {b.x0 - 7, my - hh, b.x0 - 6, my + hh}},
                         {{b.x1 + 1, my - hh, b.x1 + 2, my + hh}, {b.x1 + 6, my - hh, b.x1 + 7, my + hh}},
                         {{mx - hw, b.y0 - 2, mx + hw, b.y0 - 1}, {mx - hw, b.y0 - 7, mx + hw, b.y0 - 6}}};
            for (const auto& s : sides) {
                if (nearAnother(s.outside, path)) continue;
                const float in = MedianLuminance(pic, s.inside.x0, s.inside.y0, s.inside.x1, s.inside.y1);
                const float behind = MedianLuminance(pic, s.outside.x0, s.outside.y0, s.outside.x1, s.outside.y1);
                out.push_back({path + " (button edge)", Ratio(in, behind)});
            }
        }
        return out;
    }
};

std::string Failing(const std::vector<Measured>& all, float below) {
    std::ostringstream s;
    for (const Measured& m : all)
        if (m.ratio < below) s << "  " << m.what << ": " << m.ratio << ":1\n";
    return s.str();
}

// In high contrast every text and button of the HUD over the field, the options screen and the
// readability screen stands out from what is behind it by at least 4.5:1, measured on the picture.
// The usual look does not manage that everywhere (so the measure tells the looks apart).
TEST(HighContrast, TextsAndButtonsStandOutInTheRenderedPictures) {
    GameInView game;
    struct Shot {
        const char* name;
        const char* under;
        void (*open)();
    } shots[] = {{"hud", "Canvas/HUD", [] {}},
                 {"options", "Canvas/Screens/OptionsScreen", [] { OptionsMenu::Instance()->Open(); }},
                 {"readability", "Canvas/Screens/ReadabilityScreen", [] { ReadabilityMenu::Instance()->Open(); }}};
    size_t usualFailures = 0, measured = 0;
    for (const Shot& shot : shots) {
        SCOPED_TRACE(shot.name);
        {
            Scene::ActiveScope active(game.scene);
            shot.open();
        }
        game.scene.Advance(1);
        game.SetHighContrast(false);
        const std::vector<Measured> usual = game.Measure(shot.under, std::string("usual_") + shot.name + ".png");
        for (const Measured& m : usual) usualFailures += m.ratio < 4.5f;
        game.SetHighContrast(true);
        const std::vector<Measured> high = game.Measure(shot.under, std::string("high_contrast_") + shot.name + ".png");
        EXPECT_GE(high.size(), 6u) << "texts and buttons measured";
        measured += high.size();
        EXPECT_EQ(Failing(high, 4.5f), "") << "below 4.5:1 in high contrast";
    }
    EXPECT_GT(measured, 40u);
    EXPECT_GT(usualFailures, 0u) << "the usual look should have some low-contrast parts for the measure to tell apart";
}

}  // namespace
}  // namespace drift
