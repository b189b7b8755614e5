/*
 * Turns pointer events into clicks, slider moves, drags, taps on the field and a single touch.
 * Press hit-tests once in Route and stores the outcome in target_ with its widget, slider, scroll
 * view or receiver; Move may turn that target into a drag, and Release finishes and clears it.
 * During a drag Move only records the position, and BeginFrame sends the movement since the last
 * frame, so several moves in a frame become one delta. The scene may destroy a stored component
 * between events, so later steps look it up again.
 */
#include "ui/input/PointerRouter.h"

#include <cmath>
#include <limits>

#include "boosts/EventPather.h"
#include "field/Debris.h"
#include "field/GameManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Scene.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/WidgetHit.h"

namespace drift {

namespace {

// A component seen last frame may have been destroyed since; look for it before using it.
template <typename T>
bool Alive(const Scene& scene, const T* c) {
    if (!c) return false;
    for (Component* k : scene.FindAllObjectsOfType<Component>())
        if (k == dynamic_cast<const Component*>(c)) return !k->destroyed();
    return false;
}

// Two passes, so a screen canvas wins over world-anchored interface even when its root comes
// earlier; each pass tests in its own coordinates, canvas units first and world units second.
WidgetHit InterfaceHit(const Scene& scene, Vec2 canvas, Vec2 world) {
    const auto& roots = scene.Roots();
    for (auto it = roots.rbegin(); it != roots.rend(); ++it)
        if ((*it)->GetComponent<RectTransform>())
            if (WidgetHit h = WidgetHit::At(**it, canvas)) return h;
    for (auto it = roots.rbegin(); it != roots.rend(); ++it)
        if (!(*it)->GetComponent<RectTransform>())
            if (WidgetHit h = WidgetHit::At(**it, world)) return h;
    return {};
}

// Reference pixels within which a tap counts as touching a piece of debris, however small it is drawn.
constexpr float kTapSlop = 40;
constexpr float kFlingDecay = 3;  // per second

}  // namespace

Camera* PointerRouter::SceneCamera() const { return scene_.Instance<Camera>(); }

Vec3 PointerRouter::World(Vec2 canvas) const {
    Vec2 w = view_.World(SceneCamera()).Invert(view_.canvas().Apply(canvas));
    return {w.x, w.y, 0};
}

bool PointerRouter::HasCameraControl() const { return bool(DragReceiver::ForField(scene_)); }

void PointerRouter::EndEdit() {
    if (focused_ && Alive(scene_, focused_)) focused_->EndEdit();
    focused_ = nullptr;
}

void PointerRouter::Press(float x, float y, double now) {
    Vec2 c = Canvas(x, y);
    down_ = true;
    began_ = true;
    dragging_ = false;
    // Starting lastFrameAt_ at the press keeps the pointer's earlier travel out of the first
    // delta; clearing fling_ below lets a press stop a gliding camera.
    pressAt_ = at_ = lastFrameAt_ = c;
    lastMove_ = {};
    lastMoveTime_ = now;
    fling_ = {};
    Route(c);
    // Runs after Route, which sets widget_: pressing the field being edited keeps its focus, while
    // a press on anything else ends the edit.
    if (focused_ && static_cast<Selectable*>(focused_) != widget_) EndEdit();
}

void PointerRouter::Route(Vec2 canvas) {
    target_ = Target::None;
    widget_ = nullptr;
    slider_ = nullptr;
    scroll_ = nullptr;
    receiver_ = {};
    WidgetHit hit = InterfaceHit(scene_, canvas, World(canvas).xy());
    if (!hit) {
        target_ = Target::World;
        return;
    }
    target_ = Target::Blocked;
    // Kept even when the widget is disabled or there is none, so a drag can still start there: the
    // target stays Blocked until Move turns it into a drag or a scroll.
    scroll_ = hit.scrollView;
    receiver_ = DragReceiver::Above(hit.object);
    // The camera's drag element lies behind the field's widgets: what reaches it reaches the field.
    if (receiver_.IsCamera() && !(hit.widget && hit.interactable)) {
        target_ = Target::World;
        return;
    }
    if (!hit.widget || !hit.interactable) return;
    // A slider reacts at the press itself and leaves widget_ null, so releasing it clicks nothing;
    // Move returns early for it, so it does not become a drag of a scroll view around it.
    if (auto* s = dynamic_cast<Slider*>(hit.widget)) {
        slider_ = s;
        target_ = Target::Slider;
        s->pressed = true;
        SlideTo(canvas);
        return;
    }
    widget_ = hit.widget;
    widget_->pressed = true;
    target_ = Target::Widget;
}

void PointerRouter::SlideTo(Vec2 canvas) {
    if (!slider_) return;
    const RectTransform* rt = slider_->gameObject().GetComponent<RectTransform>();
    if (!rt) return;
    Rect r = rt->WorldRect();
    if (r.width <= 0) return;
    // A track starting at x = 100 and 200 wide gives 0.25 for a pointer at 150; positions past
    // either end clamp to 0 or 1.
    slider_->DragTo(mathf::Clamp01((canvas.x - r.x) / r.width));
}

void PointerRouter::Move(float x, float y, double now) {
    at_ = Canvas(x, y);
    if (!down_) return;
    if (target_ == Target::Slider) {
        if (Alive(scene_, slider_)) SlideTo(at_);
        return;
    }
    // BeginFrame advances lastFrameAt_ before the threshold is passed too, so earlier travel is
    // not replayed: 10 pixels in one frame and 15 in the next make 25, over 18, and the drag
    // starts with a delta of 15.
    if (dragging_ || (at_ - pressAt_).Length() <= kDragThreshold) return;
    // The press became a drag: it no longer clicks.
    if (widget_ && Alive(scene_, widget_)) widget_->pressed = false;
    widget_ = nullptr;
    dragging_ = true;
    if (target_ == Target::World) {
        if (!receiver_) receiver_ = DragReceiver::ForField(scene_);
    } else if (receiver_ && receiver_.Alive(scene_)) {
        target_ = Target::DragHandler;
    } else if (scroll_ && Alive(scene_, scroll_)) {
        target_ = Target::Scroll;
    } else {
        target_ = Target::Blocked;
    }
    lastMoveTime_ = now;
    BeginDrag();
}

void PointerRouter::BeginDrag() {
    if ((target_ == Target::DragHandler || target_ == Target::World) && receiver_) receiver_.Begin(pressAt_);
}

void PointerRouter::DragBy(Vec2 delta) {
    if (delta == Vec2{}) return;
    switch (target_) {
        case Target::DragHandler:
            if (receiver_.Alive(scene_)) receiver_.Drag(delta);
            break;
        case Target::Scroll:
            if (Alive(scene_, scroll_)) scroll_->Drag(delta);
            break;
        case Target::World: {
            // In pixels of the fitted canvas: the field is not scaled with the interface, so it
            // keeps following the finger at any interface scale.
            const Vec2 field = delta * view_.interfaceScale();
            if (!receiver_)
                PanCamera(field);
            else if (receiver_.Alive(scene_))
                receiver_.Drag(field);
            break;
        }
        default:
            break;
    }
}

void PointerRouter::EndDrag(Vec2 lastDelta) {
    switch (target_) {
        case Target::DragHandler:
            if (receiver_.Alive(scene_)) receiver_.End(lastDelta);
            break;
        case Target::Scroll:
            if (Alive(scene_, scroll_)) scroll_->EndDrag();
            break;
        case Target::World:
            if (!receiver_)
                fling_ = lastDelta;
            else if (receiver_.Alive(scene_))
                receiver_.End(lastDelta);
            break;
        default:
            break;
    }
}

void PointerRouter::Release(float x, float y, double now) {
    if (!down_) return;
    at_ = Canvas(x, y);
    if (dragging_) {
        // Movement since the last BeginFrame goes out here, because once down_ is false no later
        // frame would send it.
        Vec2 rest = at_ - lastFrameAt_;
        DragBy(rest);
        if (rest != Vec2{}) lastMove_ = rest, lastMoveTime_ = now;
        lastFrameAt_ = at_;
        // Holding still for 0.1 seconds or more before letting go ends the drag with a zero delta,
        // so nothing is flung.
        EndDrag(now - lastMoveTime_ < 0.1 ? lastMove_ : Vec2{});
    } else if (target_ == Target::Widget) {
        ReleaseWidget(at_);
    } else if (target_ == Target::World) {
        TapWorld(at_);
    }
    // The click above may have removed the widget, so it is looked up again before its pressed
    // state is cleared.
    if (widget_ && Alive(scene_, widget_)) widget_->pressed = false;
    if (slider_ && Alive(scene_, slider_)) slider_->pressed = false;
    widget_ = nullptr;
    slider_ = nullptr;
    down_ = false;
    dragging_ = false;
    ended_ = true;
    target_ = Target::None;
}

void PointerRouter::ReleaseWidget(Vec2 canvas) {
    if (!Alive(scene_, widget_)) return;
    // Only a release over the same widget clicks, as on a phone.
    WidgetHit hit = InterfaceHit(scene_, canvas, World(canvas).xy());
    if (hit.widget != widget_) return;
    if (auto* field = dynamic_cast<InputField*>(widget_)) {
        if (field->Focus()) focused_ = field;
        return;
    }
    hit.Click();
}

void PointerRouter::TapWorld(Vec2 canvas) {
    Vec3 w = World(canvas);
    Camera* cam = SceneCamera();
    // World units per canvas unit, the inverse of ppu in PanCamera. Without a camera it is 0.005,
    // so the tap slop of 40 reaches 0.2 world units.
    float unitsPerRef = cam ? 2 * std::max(cam->orthographicSize, 0.01f) / ViewMapping::kReference.y : 0.005f;
    // The flying UFO first: it crosses above the debris.
    for (EventPather* route : scene_.FindActiveObjectsOfType<EventPather>()) {
        if (!route->pathing || !route->ufo || (cam && !cam->Sees(*route->ufo))) continue;
        float reach = std::max(EventPather::kTapRadius, kTapSlop * unitsPerRef);
        if ((route->UfoPosition() - w).xy().Length() > reach) continue;
        Scene::ActiveScope active(scene_);
        route->Tap();
        return;
    }
    Debris* best = nullptr;
    float bestD = std::numeric_limits<float>::max();
    for (Debris* d : scene_.FindActiveObjectsOfType<Debris>()) {
        if (d->Claimed() || !d->isActiveAndEnabled()) continue;
        if (cam && !cam->Sees(d->gameObject())) continue;  // out of sight (the galaxy view): not there to tap
        // Reach decides whether a piece can be tapped, distance alone which one wins: with two
        // pieces in reach at 0.3 and 0.1, the second is claimed, whatever their sizes.
        float reach = std::max(d->look.size * 1.6f, kTapSlop * unitsPerRef);
        float dist = (d->gameObject().WorldPosition() - w).xy().Length();
        if (dist <= reach && dist < bestD) best = d, bestD = dist;
    }
    if (best) {
        Scene::ActiveScope active(scene_);
        best->Claim();
    }
}

void PointerRouter::PanCamera(Vec2 delta) {
    Camera* cam = SceneCamera();
    if (!cam) return;
    float ppu = ViewMapping::kReference.y / (2 * std::max(cam->orthographicSize, 0.01f));
    GameObject& g = cam->gameObject();
    Vec3 p = g.WorldPosition();
    p.x -= delta.x / ppu;
    p.y -= delta.y / ppu;
    // Never past the explored disc, as the camera controller would keep it.
    if (GameManager* gm = scene_.Instance<GameManager>()) {
        Vec3 c = gm->FogCentre();
        Vec2 off = (p - c).xy();
        float r = std::max(gm->FogRadius(), 0.0f);
        // Pulls the position back along the line from the centre: 5 units out with a radius of 4
        // becomes 4 in the same direction. The fling stops there instead of pressing on against
        // the edge.
        if (off.Length() > r) {
            off = off.Normalized() * r;
            p.x = c.x + off.x, p.y = c.y + off.y;
            fling_ = {};
        }
    }
    g.SetWorldPosition(p);
}

void PointerRouter::Wheel(float steps) {
    if (steps == 0) return;
    WidgetHit hit = InterfaceHit(scene_, at_, World(at_).xy());
    if (hit.scrollView) {
        hit.scrollView->Scroll(steps);
        return;
    }
    // Everything else is the field's: a panel that slides under a still pointer as the view zooms
    // must not swallow the next notch. (An open screen stops the camera by itself.)
    scene_.input().AddWheel(steps);
    // The input already carries the steps to whatever controls the camera, so zooming here too
    // would count them twice. Below, one step at size 5 gives 4.5, and the result stays within
    // 1.45 to 60.
    if (HasCameraControl()) return;
    // No camera controller in the scene: zoom the camera directly.
    if (Camera* cam = SceneCamera())
        cam->orthographicSize = std::clamp(cam->orthographicSize * (1 - 0.1f * steps), 1.45f, 60.0f);
}

void PointerRouter::BeginFrame(float dt, double now) {
    Vec2 delta = at_ - lastFrameAt_;
    if (down_) {
        lastFrameAt_ = at_;
        if (dragging_) {
            DragBy(delta);
            if (delta != Vec2{}) lastMove_ = delta, lastMoveTime_ = now;
        }
    } else if (fling_ != Vec2{}) {
        if (HasCameraControl()) {
            fling_ = {};
        } else {
            PanCamera(fling_ * view_.interfaceScale());
            // Decay by elapsed time: at 1/60 second k is about 0.951, and a fling of 10 drops
            // below the 0.05 cut-off after about 1.8 seconds.
            float k = std::exp(-kFlingDecay * dt);
            fling_ = fling_ * k;
            if (fling_.Length() < 0.05f) fling_ = {};
        }
    }
    std::vector<Touch> touches;
    // Began reports the press position even if the pointer has moved since; ended_ is cleared only
    // once its touch is sent, so a quick tap still yields both phases.
    if (began_) {
        touches.push_back({0, pressAt_, {}, TouchPhase::Began});
    } else if (down_) {
        touches.push_back({0, at_, delta, delta == Vec2{} ? TouchPhase::Stationary : TouchPhase::Moved});
    } else if (ended_) {
        touches.push_back({0, at_, {}, TouchPhase::Ended});
        ended_ = false;
    }
    // A press and release inside one frame: Began now, Ended next frame.
    if (began_) began_ = false;
    scene_.input().SetTouches(std::move(touches));
}

}  // namespace drift
