/*
 * Finds which component hears a drag and forwards the gesture to it as Begin, Drag and End. Above
 * and ForField build the receiver, tagging the component with a kind; the three calls switch on
 * that kind to cast it back, and do nothing for an empty receiver. They use the stored pointer as
 * it is, so a receiver kept across frames needs Alive first.
 */
#include "ui/input/DragReceiver.h"

#include <vector>

#include "platform/engine/Scene.h"
#include "platform/widgets/IDragHandler.h"
#include "platform/widgets/RectTransform.h"
#include "ui/BasicCameraController.h"
#include "ui/CameraDraggable.h"

namespace drift {

DragReceiver DragReceiver::On(const GameObject& obj) {
    for (auto& c : obj.components()) {
        // Disabled components are passed over, so the search goes on to the next one or, in Above,
        // to the parent. Component order decides when an object has several, and a component of
        // both types counts as a handler.
        if (!c->isActiveAndEnabled()) continue;
        if (dynamic_cast<IDragHandler*>(c.get())) return {Kind::Handler, c.get()};
        if (dynamic_cast<CameraDraggable*>(c.get())) return {Kind::Draggable, c.get()};
    }
    return {};
}

DragReceiver DragReceiver::Above(const GameObject* obj) {
    for (const GameObject* g = obj; g; g = g->parent())
        if (DragReceiver r = On(*g)) return r;
    return {};
}

DragReceiver DragReceiver::ForField(const Scene& scene) {
    for (auto& root : scene.Roots()) {
        // Roots with a RectTransform are interface, which the pointer's own hit test covers; only
        // world objects count as the field here.
        if (root->GetComponent<RectTransform>()) continue;
        std::vector<IDragHandler*> handlers;
        root->GetComponentsInChildren<IDragHandler>(handlers, false);
        for (IDragHandler* h : handlers)
            if (auto* c = dynamic_cast<Component*>(h); c && c->isActiveAndEnabled() && !c->gameObject().GetComponent<RectTransform>())
                return {Kind::Handler, c};
    }
    for (CameraDraggable* d : scene.FindActiveObjectsOfType<CameraDraggable>())
        if (d->isActiveAndEnabled()) return {Kind::Draggable, d};
    for (BasicCameraController* b : scene.FindActiveObjectsOfType<BasicCameraController>())
        if (b->isActiveAndEnabled()) return {Kind::Controller, b};
    return {};
}

bool DragReceiver::Alive(const Scene& scene) const {
    if (!component_) return false;
    // Compares addresses with the scene's own list before touching the object, so a stale pointer
    // is not dereferenced.
    for (Component* k : scene.FindAllObjectsOfType<Component>())
        if (k == component_) return !k->destroyed();
    return false;
}

void DragReceiver::Begin(Vec2 at) const {
    switch (kind_) {
        case Kind::Handler: dynamic_cast<IDragHandler*>(component_)->OnBeginDrag(at); break;
        case Kind::Draggable: static_cast<CameraDraggable*>(component_)->OnBeginDrag(); break;
        case Kind::Controller: static_cast<BasicCameraController*>(component_)->currentlyDragging = true; break;
        case Kind::None: break;
    }
}

void DragReceiver::Drag(Vec2 delta) const {
    switch (kind_) {
        case Kind::Handler: dynamic_cast<IDragHandler*>(component_)->OnDrag(delta); break;
        case Kind::Draggable: static_cast<CameraDraggable*>(component_)->OnDrag(delta); break;
        case Kind::Controller: static_cast<BasicCameraController*>(component_)->MoveBy(delta); break;
        case Kind::None: break;
    }
}

void DragReceiver::End(Vec2 lastDelta) const {
    switch (kind_) {
        case Kind::Handler: dynamic_cast<IDragHandler*>(component_)->OnEndDrag(lastDelta); break;
        case Kind::Draggable: static_cast<CameraDraggable*>(component_)->OnEndDrag(lastDelta); break;
        case Kind::Controller: {
            auto* b = static_cast<BasicCameraController*>(component_);
            b->currentlyDragging = false;
            b->SetInertia(lastDelta);
            break;
        }
        case Kind::None: break;
    }
}

}  // namespace drift
