#pragma once
// A viewport onto a larger content object. normalizedPosition is (0..1, 0..1): x 0 shows the left
// edge of the content, y 1 shows its top. Content smaller than the viewport sits at the top-left.
// The content's size comes from its RectTransform (usually a LayoutGroup fitted to its rows).
//
// The viewport is the ScrollView's own RectTransform unless viewport is set; content must be a
// descendant of it. The front-end feeds drags and the wheel in reference pixels; with inertia a
// released drag glides on, slowing by decelerationRate per second (real time).
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace drift {

class GameObject;
class RectTransform;

class ScrollView : public Component {
public:
    GameObject* content = nullptr;
    RectTransform* viewport = nullptr;
    bool vertical = true;
    bool horizontal = false;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 120;  // reference pixels per wheel notch

    Vec2 normalizedPosition() const { return normalized_; }
    void SetNormalizedPosition(Vec2 p);
    float verticalNormalizedPosition() const { return normalized_.y; }
    void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({normalized_.x, y}); }
    // Scrolls to a normalized position, or so that a descendant of the content is in view.
    void ScrollTo(Vec2 normalized) { SetNormalizedPosition(normalized); }
    void ScrollTo(const GameObject& item);

    // Pointer input.
    void Drag(Vec2 delta);
    void EndDrag();
    void Scroll(float wheelSteps);
    Vec2 velocity() const { return velocity_; }
    bool dragging() const { return dragging_; }

    // Content size beyond the viewport, per axis (0 when it fits).
    Vec2 Overflow() const;
    // Moves the content to match normalizedPosition (Update does this every frame).
    void Apply();

protected:
    void Update() override;

private:
    RectTransform* View() const;
    RectTransform* ContentRect() const;
    void MoveBy(Vec2 delta);
    Vec2 normalized_{0, 1};
    Vec2 velocity_{};
    bool dragging_ = false;
};

}  // namespace drift
