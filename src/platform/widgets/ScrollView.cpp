/*
 * Keeps a normalized position as the scroll state and places the content from it. Drags, the
 * wheel, gliding and ScrollTo an item all become a pixel delta for MoveBy, which turns it into a
 * normalized change; SetNormalizedPosition clamps that and Apply moves the content object.
 * Velocity is set by Drag and spent by Update once the drag has ended.
 */
#include "platform/widgets/ScrollView.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/widgets/RectTransform.h"

namespace drift {

RectTransform* ScrollView::View() const {
    return viewport ? viewport : gameObject().GetComponent<RectTransform>();
}

RectTransform* ScrollView::ContentRect() const {
    return content ? content->GetComponent<RectTransform>() : nullptr;
}

Vec2 ScrollView::Overflow() const {
    RectTransform *view = View(), *c = ContentRect();
    if (!view || !c) return {};
    Rect v = view->WorldRect(), r = c->WorldRect();
    return {std::max(0.0f, r.width - v.width), std::max(0.0f, r.height - v.height)};
}

void ScrollView::SetNormalizedPosition(Vec2 p) {
    // NaN is caught before the clamp so that it cannot stay in normalized_ and reach the content's
    // position.
    auto clamp = [](float v) { return std::isnan(v) ? 0.0f : mathf::Clamp01(v); };
    normalized_ = {clamp(p.x), clamp(p.y)};
    Apply();
}

void ScrollView::Apply() {
    RectTransform *view = View(), *c = ContentRect();
    if (!view || !c) return;
    Rect v = view->WorldRect(), r = c->WorldRect();
    Vec2 over = Overflow();
    Vec3 shift{};
    if (horizontal) shift.x = (v.x - normalized_.x * over.x) - r.x;
    // Lines up top edges, then raises the content by the hidden part. With a view 800 high and
    // content 2000 high, over.y is 1200: y 1 puts the tops level, y 0 lifts the content by 1200 so
    // the bottoms meet.
    if (vertical) shift.y = (v.y + v.height + (1 - normalized_.y) * over.y) - (r.y + r.height);
    if (shift.x != 0 || shift.y != 0) content->SetWorldPosition(content->WorldPosition() + shift);
}

void ScrollView::MoveBy(Vec2 delta) {
    Vec2 over = Overflow();
    // n keeps the unclamped target, so a difference from normalized_ afterwards means the move ran
    // past an end.
    Vec2 n = normalized_;
    // Content dragged up shows what lies further down, so the position falls; dragged right, it
    // shows what lies further left.
    if (horizontal && over.x > 0) n.x -= delta.x / over.x;
    if (vertical && over.y > 0) n.y -= delta.y / over.y;
    SetNormalizedPosition(n);
    if (normalized_.x != n.x) velocity_.x = 0;  // hit an edge
    if (normalized_.y != n.y) velocity_.y = 0;
}

void ScrollView::Drag(Vec2 delta) {
    dragging_ = true;
    float dt = time().unscaledDeltaTime;
    Vec2 moved{horizontal ? delta.x : 0, vertical ? delta.y : 0};
    // With a zero dt the earlier velocity stays, which avoids dividing by zero.
    if (dt > 0) velocity_ = moved / dt;
    MoveBy(moved);
}

void ScrollView::EndDrag() {
    dragging_ = false;
    if (!inertia) velocity_ = {};
}

void ScrollView::Scroll(float wheelSteps) {
    velocity_ = {};
    // Wheel up (positive) shows what lies above: the content moves down.
    MoveBy({0, -wheelSteps * scrollSensitivity});
}

void ScrollView::ScrollTo(const GameObject& item) {
    RectTransform *view = View(), *it = item.GetComponent<RectTransform>(), *c = ContentRect();
    if (!view || !it || !c) return;
    Rect v = view->WorldRect(), r = it->WorldRect();
    Vec2 delta{};
    // The top is tested first, so an item reaching past both edges is aligned by its top.
    if (r.y + r.height > v.y + v.height) delta.y = (v.y + v.height) - (r.y + r.height);
    else if (r.y < v.y) delta.y = v.y - r.y;
    if (r.x < v.x) delta.x = v.x - r.x;
    else if (r.x + r.width > v.x + v.width) delta.x = (v.x + v.width) - (r.x + r.width);
    velocity_ = {};
    MoveBy(delta);
}

void ScrollView::Update() {
    // The squared length is compared, so gliding ends at one reference pixel per second.
    if (!dragging_ && inertia && velocity_.SqrLength() > 1.0f) {
        float dt = time().unscaledDeltaTime;
        MoveBy(velocity_ * dt);
        // Raising the rate to dt makes the slowdown independent of frame rate: at 0.135, one
        // second leaves 13.5% of the speed however many frames it took.
        velocity_ = velocity_ * std::pow(decelerationRate, dt);
    } else if (!dragging_) {
        velocity_ = {};
    }
    Apply();
}

}  // namespace drift
