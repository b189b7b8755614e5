/*
 * Walks a tree of game objects depth first and hands each live component to its drawer. Every
 * object gets its own copy of the drawing context, so opacity, scale and offset gathered on the
 * way down reach its subtree but not its siblings. Between frames the pass keeps the measured
 * extents of world panels and the times at which animators last switched. EndFrame must run once a
 * frame, since the ageing of both is counted in its calls.
 */
#include "frontend/InterfacePass.h"

#include <algorithm>
#include <cmath>

#include "frontend/DrawerRegistry.h"
#include "frontend/WidgetLook.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Animator.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/ScrollView.h"
#include "ui/MultitabWindow.h"
#include "ui/Tab.h"

namespace drift {

namespace {
// Bounds both recursions, Measure and Visit; anything nested deeper is neither measured nor drawn.
constexpr int kMaxDepth = 64;

// Runs from 0 at t = 0 to 1 at t = 1, but overshoots to about 1.07 near t = 0.61 before settling.
float EaseOutBack(float t) {
    const float c1 = 1.4f, c3 = c1 + 1;
    float u = t - 1;
    return 1 + c3 * u * u * u + c1 * u * u;
}
}  // namespace

void InterfacePass::ShowCurve(bool open, float t, float& scale, float& alpha) {
    t = mathf::Clamp01(t);
    if (open) {
        scale = 0.82f + 0.18f * EaseOutBack(t);
        alpha = mathf::Clamp01(t * 2.2f);
    } else {
        scale = 1 - 0.12f * t * t;
        alpha = 1 - t;
    }
}

void InterfacePass::Draw(const GameObject& root, DrawContext ctx) {
    // The set fills during the walk, so a drawer sees only the tab buttons of windows visited
    // before it in this frame.
    ctx.tabButtons = &tabButtons_;
    Visit(root, ctx, 0);
}

void InterfacePass::EndFrame() {
    tabButtons_.clear();
    culled_ = 0;
    ++frame_;
    if (frame_ % 120 != 0) return;
    // An animator forgotten here counts as first met when it is drawn again, so it appears settled
    // instead of replaying its show.
    std::erase_if(seen_, [this](const auto& e) { return e.second.lastFrame + 120 < frame_; });
    std::erase_if(extents_, [this](const auto& e) { return e.second.measured + 2 * kRemeasureFrames < frame_; });
}

namespace {
// Grows [lo, hi] by every rect in obj's subtree, active or not.
void Measure(const GameObject& obj, Vec2& lo, Vec2& hi, int depth) {
    if (depth > kMaxDepth) return;
    if (const RectTransform* rt = obj.GetComponent<RectTransform>()) {
        const Rect r = rt->WorldRect();
        lo = {std::min(lo.x, r.x), std::min(lo.y, r.y)};
        hi = {std::max(hi.x, r.x + r.width), std::max(hi.y, r.y + r.height)};
    }
    for (auto& child : obj.children()) Measure(*child, lo, hi, depth + 1);
}
}  // namespace

bool InterfacePass::OffImage(const GameObject& obj, const RectTransform& rt, const DrawContext& ctx) {
    const Rect own = rt.WorldRect();
    auto [it, fresh] = extents_.try_emplace(&obj);
    Extent& e = it->second;
    // The extent is kept relative to the rect's own corner, so a panel that merely moves needs no
    // new measuring: a child reaching 6 units right of the corner is at 16 when the corner is at
    // 10, and at 26 when it is at 20.
    if (fresh || frame_ >= e.measured + kRemeasureFrames || e.children != obj.children().size() ||
        e.components != obj.components().size()) {
        Vec2 lo = own.min(), hi = own.max();
        Measure(obj, lo, hi, 0);
        e = {lo - own.min(), hi - own.min(), frame_, obj.children().size(), obj.components().size()};
    }
    // The map may swap which corner is lower, so the test below uses the midpoint and absolute
    // sizes rather than the order of a and b.
    ImVec2 a = ctx.map.Apply(own.min() + e.min), b = ctx.map.Apply(own.min() + e.max);
    // Room for what is drawn past the rects: shadows, lips, glows, an opening panel's overshoot.
    const float w = std::fabs(b.x - a.x), h = std::fabs(b.y - a.y);
    // A panel of 100 x 40 pixels gets a margin of 0.25 * 100 + 16 = 41 on every side.
    const float margin = 0.25f * std::max(w, h) + 16;
    const ImVec2 centre{(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f};
    const float vw = float(ctx.view->width()), vh = float(ctx.view->height());
    return centre.x + w * 0.5f + margin < 0 || centre.y + h * 0.5f + margin < 0 || centre.x - w * 0.5f - margin > vw ||
           centre.y - h * 0.5f - margin > vh;
}

bool InterfacePass::ApplyAnimator(const Animator& anim, const GameObject& obj, DrawContext& ctx) {
    if (!anim.HasBool("Open") || !anim.enabled()) return true;
    bool open = anim.GetBool("Open");
    float t;
    if (!anim.CurrentState().empty()) {
        t = anim.StateTime() / kShowSeconds;
    } else {
        // A first meeting is dated back by the whole animation, giving t = 1: an open screen
        // stands there at once and a closed one stays hidden. Only a later flip of the parameter
        // starts from t = 0.
        auto [it, fresh] = seen_.try_emplace(&anim, Seen{open, ctx.time - kShowSeconds, frame_});
        if (!fresh && it->second.open != open) it->second = {open, ctx.time, frame_};
        it->second.lastFrame = frame_;
        t = float(ctx.time - it->second.since) / kShowSeconds;
    }
    // Only a finished show may leave early. A finished hide has to go on, so that its zero opacity
    // makes the result false and Visit drops the subtree.
    if (t >= 1 && open) return true;
    float scale, alpha;
    ShowCurve(open, t, scale, alpha);
    if (ctx.reducedMotion) scale = 1;  // screens fade in and out without growing
    ctx.alpha *= alpha;
    Vec2 centre = obj.WorldPosition().xy();
    if (const RectTransform* rt = obj.GetComponent<RectTransform>()) centre = rt->WorldRect().center();
    ctx.map = ctx.map.ScaledAbout(centre, scale);
    return ctx.alpha > 0.003f;
}

void InterfacePass::Visit(const GameObject& obj, DrawContext ctx, int depth) {
    if (!obj.activeInHierarchy() || obj.destroyed() || depth > kMaxDepth) return;
    const ScrollView* scroll = nullptr;
    const Button* pressedButton = nullptr;
    const RectTransform* rect = nullptr;
    bool anyDrawer = false;
    // This first loop gathers what all components do to ctx before anything is drawn, so a canvas
    // group listed after an image still fades that image.
    for (auto& c : obj.components()) {
        if (!c->enabled() || c->destroyed()) continue;
        const ComponentClass& cls = drawers_.Describe(*c);
        anyDrawer = anyDrawer || cls.drawer;
        if (!cls.roles) continue;
        if (cls.Is(ComponentClass::kRectTransform) && !rect) rect = static_cast<const RectTransform*>(c.get());
        if (cls.Is(ComponentClass::kCanvasGroup)) ctx.alpha *= mathf::Clamp01(static_cast<const CanvasGroup*>(c.get())->alpha);
        if (cls.Is(ComponentClass::kAnimator) && !ApplyAnimator(static_cast<const Animator&>(*c), obj, ctx)) return;
        if (cls.Is(ComponentClass::kScrollView)) scroll = static_cast<const ScrollView*>(c.get());
        if (cls.Is(ComponentClass::kTabbedWindow))
            for (const Tab& t : static_cast<const MultitabWindow*>(c.get())->tabs)
                if (t.tabButton) tabButtons_.insert(t.tabButton);
        if (cls.Is(ComponentClass::kButton)) {
            auto* b = static_cast<const Button*>(c.get());
            if (b->pressed && b->IsInteractable()) pressedButton = b;
        }
    }
    if (ctx.alpha <= 0.003f) return;
    // Only the root and its direct children are tested, which limits the measuring to whole
    // panels. The test comes after the opacity check, so faded panels are neither measured nor
    // counted.
    if (ctx.worldSpace && depth <= 1 && rect && ctx.view && OffImage(obj, *rect, ctx)) {
        ++culled_;
        return;
    }
    if (anyDrawer)
        for (auto& c : obj.components()) {
            if (!c->enabled() || c->destroyed()) continue;
            if (const ComponentDrawer* d = drawers_.Find(*c)) d->Draw(*c, ctx);
        }
    // A pressed button's face sinks by its lip; its label goes with it.
    if (pressedButton) ctx.map.oy += 5 * WidgetLook::CanvasScale(ctx);
    bool clipped = false;
    if (scroll) {
        // The clip starts after the scroll view's own components are drawn, so it cuts only the
        // children. It is intersected with the current clip, which keeps nested scroll views
        // inside the outer one.
        const RectTransform* vp = scroll->viewport ? scroll->viewport : obj.GetComponent<RectTransform>();
        if (vp) {
            PixelRect r = WidgetLook::Pixels(*vp, ctx);
            ctx.list->PushClipRect(r.min, r.max, true);
            clipped = true;
        }
    }
    for (auto& child : obj.children()) Visit(*child, ctx, depth + 1);
    if (clipped) ctx.list->PopClipRect();
}

}  // namespace drift
