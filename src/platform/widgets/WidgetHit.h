#pragma once
// Pointer hit test over the interface, as the front-end and the console use it. The hit is the
// topmost graphic with raycastTarget under the point: draw order is depth first, a parent below its
// children and later siblings (and later roots) on top. Inactive objects, disabled graphics and
// subtrees under a CanvasGroup that does not block raycasts are passed over. What was hit hides
// everything below it, pressable or not, as a panel's backdrop does. Inside a scroll view only its
// viewport counts: rows scrolled out of it are neither drawn nor hit.
//
// The widget the hit reaches is the nearest Selectable (Button, Toggle, Slider, InputField) at or
// above the hit object; `interactable` says whether a player could use it now.
#include "platform/engine/Math.h"

namespace drift {

class GameObject;
class Graphic;
class Scene;
class Selectable;
class ScrollView;

struct WidgetHit {
    GameObject* object = nullptr;
    Graphic* graphic = nullptr;
    Selectable* widget = nullptr;
    ScrollView* scrollView = nullptr;  // nearest scroll view at or above the hit, for drags
    bool interactable = false;

    explicit operator bool() const { return object != nullptr; }

    // point in canvas (reference pixel) space.
    static WidgetHit At(const Scene& scene, Vec2 point);
    static WidgetHit At(const GameObject& root, Vec2 point);
    // The scroll view whose viewport leaves no part of obj visible (scrolled out of its list), or
    // null when some part of it shows or it lies in no scroll view.
    static ScrollView* HiddenBy(const GameObject& obj);
    // Presses the widget hit when it is a Button, or flips it when it is a Toggle; false otherwise.
    bool Click() const;
};

}  // namespace drift
