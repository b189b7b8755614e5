#pragma once
// The mouse as one finger. Each press goes to the topmost thing under it, in this order: the screen
// canvases (last root on top), the world-anchored interface, then the field. A press on an
// interactable button or toggle holds it down and clicks it when released over it without dragging;
// a slider follows the pointer; an input field takes the focus; drags go to the nearest drag handler
// or scroll view under the press. Over the field (nothing hit, or the camera's drag element), a tap
// claims the debris under it, and a drag goes to the camera (see DragReceiver::ForField); a scene
// with no camera controller at all has its camera panned directly, with a fling, inside the
// explored disc, and zoomed by the wheel. Every frame the pointer is also the scene's single touch.
//
// Positions are output pixels (y down); the router maps them through the frame's view.
#include "platform/engine/Math.h"
#include "ui/input/DragReceiver.h"
#include "ui/input/ViewMapping.h"

namespace drift {

class Camera;
class GameObject;
class InputField;
class Scene;
class ScrollView;
class Selectable;
class Slider;

class PointerRouter {
public:
    // Pointer travel (reference pixels) after which a press is a drag, not a tap.
    static constexpr float kDragThreshold = 18;

    explicit PointerRouter(Scene& scene) : scene_(scene) {}
    void SetView(const ViewMapping& view) { view_ = view; }

    void Press(float x, float y, double now);
    void Move(float x, float y, double now);
    void Release(float x, float y, double now);
    // Mouse wheel steps (positive away from the player): scrolls the scroll view under the pointer
    // by its step per notch, else goes to the scene's input, where the camera zooms by its step per
    // notch wherever the pointer rests.
    void Wheel(float steps);

    // Before the scene's frame: the touch, the frame's drag delta to the drag target, the camera's
    // own fling when it is panned directly. dt in real seconds.
    void BeginFrame(float dt, double now);
    bool down() const { return down_; }
    InputField* focused() const { return focused_; }
    // Drops the focus (Return, or a press elsewhere), ending the edit.
    void EndEdit();

private:
    enum class Target { None, Blocked, Widget, Slider, DragHandler, Scroll, World };
    Vec2 Canvas(float x, float y) const { return view_.OutputToCanvas(x, y); }
    Vec3 World(Vec2 canvas) const;
    void Route(Vec2 canvas);
    void BeginDrag();
    void DragBy(Vec2 delta);
    void EndDrag(Vec2 lastDelta);
    void SlideTo(Vec2 canvas);
    void TapWorld(Vec2 canvas);
    void ReleaseWidget(Vec2 canvas);
    // The scene has something that moves the camera itself.
    bool HasCameraControl() const;
    void PanCamera(Vec2 delta);
    Camera* SceneCamera() const;

    Scene& scene_;
    ViewMapping view_;
    bool down_ = false, dragging_ = false, began_ = false, ended_ = false;
    Vec2 pressAt_, at_, lastFrameAt_, frameDelta_, lastMove_;
    double lastMoveTime_ = 0;
    Target target_ = Target::None;
    Selectable* widget_ = nullptr;
    Slider* slider_ = nullptr;
    ScrollView* scroll_ = nullptr;
    DragReceiver receiver_;
    InputField* focused_ = nullptr;
    Vec2 fling_{};  // canvas pixels per frame, for the direct camera pan
};

}  // namespace drift
