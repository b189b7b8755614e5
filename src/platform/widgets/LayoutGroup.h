#pragma once
// Arranges the RectTransforms of its active children (sibling order), inside its own rect less the
// padding. Vertical stacks from the top, Horizontal from the left, Grid fills rows of cellSize cells
// from the upper left. childAlignment places the block (and each child across the stacking axis).
// Children should keep the default centred anchors; the group writes their localPosition, and their
// size where it controls it (grid cells, controlChildWidth/Height).
//
// fitWidth / fitHeight size the container to its children plus padding (it writes `size`, so a fitted
// axis should not stretch on its anchors). Rebuild() lays out now; RequestRebuild() marks the group so
// that its next Update does; Update also notices children being shown, hidden, added or resized.
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace drift {

class GameObject;
class RectTransform;

enum class LayoutType { Vertical, Horizontal, Grid };
enum class ChildAlignment { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

struct LayoutPadding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
public:
    LayoutType type = LayoutType::Vertical;
    LayoutPadding padding;
    ChildAlignment childAlignment = ChildAlignment::UpperLeft;
    // Vertical and Horizontal.
    float spacing = 0;
    bool controlChildWidth = false;   // Vertical: children as wide as the inner rect
    bool controlChildHeight = false;  // Horizontal: children as tall as the inner rect
    // Grid.
    Vec2 cellSize{100, 100};
    Vec2 gridSpacing{0, 0};
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;
    // Content size fitting.
    bool fitWidth = false;
    bool fitHeight = false;

    void RequestRebuild() { dirty_ = true; }
    bool dirty() const { return dirty_; }
    void Rebuild();

protected:
    void OnEnable() override { dirty_ = true; }
    void Update() override;

private:
    uint64_t Signature() const;
    bool dirty_ = true;
    uint64_t signature_ = 0;
};

}  // namespace drift
