#pragma once
// Interface that belongs to one of the camera's views (the galaxy view's title and its way back):
// it fades in while the scene's camera controller is in `shownIn` and out otherwise, and takes
// input only while shown, so its buttons cannot be pressed during a transition. Without a camera
// controller it stays hidden.
#include <string>

#include "platform/engine/Component.h"
#include "ui/CurrentView.h"

namespace drift {

class CanvasGroup;

class ViewGroup : public Component {
public:
    CurrentView shownIn = CurrentView::Galaxy;
    float fadeSeconds = 0.35f;
    // On this object when not set.
    CanvasGroup* group = nullptr;

    bool Shown() const;

    std::string TypeName() const override { return "ViewGroup"; }

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace drift
