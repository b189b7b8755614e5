#include "frontend/InterfacePass.h"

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
constexpr int kMaxDepth = 64;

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
    ctx.tabButtons = &tabButtons_;
    Visit(root, ctx, 0);
}

void InterfacePass::EndFrame() {
    tabButtons_.clear();
    ++frame_;
    if (frame_ % 120 != 0) return;
    std::erase_if(seen_, [this](const auto& e) { return e.second.lastFrame + 120 < frame_; });
}

bool InterfacePass::ApplyAnimator(const Animator& anim, const GameObject& obj, DrawContext& ctx) {
    if (!anim.HasBool("Open") || !anim.enabled()) return true;
    bool open = anim.GetBool("Open");
    float t;
    if (!anim.CurrentState().empty()) {
        t = anim.StateTime() / kShowSeconds;
    } else {
        auto [it, fresh] = seen_.try_emplace(&anim, Seen{open, ctx.time - kShowSeconds, frame_});
        if (!fresh && it->second.open != open) it->second = {open, ctx.time, frame_};
        it->second.lastFrame = frame_;
        t = float(ctx.time - it->second.since) / kShowSeconds;
    }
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
    for (auto& c : obj.components()) {
        if (!c->enabled() || c->destroyed()) continue;
        if (auto* g = dynamic_cast<const CanvasGroup*>(c.get())) ctx.alpha *= mathf::Clamp01(g->alpha);
        if (auto* a = dynamic_cast<const Animator*>(c.get()); a && !ApplyAnimator(*a, obj, ctx)) return;
        if (auto* s = dynamic_cast<const ScrollView*>(c.get())) scroll = s;
        if (auto* w = dynamic_cast<const MultitabWindow*>(c.get()))
            for (const Tab& t : w->tabs)
                if (t.tabButton) tabButtons_.insert(t.tabButton);
        if (auto* b = dynamic_cast<const Button*>(c.get()); b && b->pressed && b->IsInteractable()) pressedButton = b;
    }
    if (ctx.alpha <= 0.003f) return;
    for (auto& c : obj.components()) {
        if (!c->enabled() || c->destroyed()) continue;
        if (const ComponentDrawer* d = drawers_.Find(*c)) d->Draw(*c, ctx);
    }
    // A pressed button's face sinks by its lip; its label goes with it.
    if (pressedButton) ctx.map.oy += 5 * WidgetLook::CanvasScale(ctx);
    bool clipped = false;
    if (scroll) {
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
