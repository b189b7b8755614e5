#pragma once
// Whoever hears a drag gesture: an IDragHandler component, the camera's drag element
// (CameraDraggable), or, in a scene without that element, the camera controller itself (as the
// element would pass the gesture on). Empty when nobody listens.
#include "platform/engine/Math.h"

namespace drift {

class BasicCameraController;
class CameraDraggable;
class Component;
class GameObject;
class IDragHandler;
class Scene;

class DragReceiver {
public:
    DragReceiver() = default;
    // The nearest receiver on obj or above it (drag handlers and the camera's drag element).
    static DragReceiver Above(const GameObject* obj);
    // The receiver of drags over the field: a drag handler on a world object, else the scene's
    // camera drag element, else its camera controller.
    static DragReceiver ForField(const Scene& scene);

    explicit operator bool() const { return component_ != nullptr; }
    // True for the camera's own receivers: a tap through them is a tap on the field.
    bool IsCamera() const { return kind_ == Kind::Draggable || kind_ == Kind::Controller; }
    // Still in the scene (a receiver seen one frame may be destroyed by the next).
    bool Alive(const Scene& scene) const;

    void Begin(Vec2 at) const;
    void Drag(Vec2 delta) const;
    void End(Vec2 lastDelta) const;

private:
    enum class Kind { None, Handler, Draggable, Controller };
    DragReceiver(Kind kind, Component* c) : kind_(kind), component_(c) {}
    static DragReceiver On(const GameObject& obj);
    Kind kind_ = Kind::None;
    Component* component_ = nullptr;
};

}  // namespace drift
