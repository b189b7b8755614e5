#pragma once
// The rectangle of an interface element, in reference pixels (the canvas is 1080x1920).
//
// The object's localPosition is where the pivot sits in the parent's space (origin at the parent's
// pivot), exactly as for any other object, so WorldPosition() and child transforms stay consistent.
// pivot (0..1 of the size) says which point of the rect that is: (0.5, 0.5) the centre, (0, 1) the
// top-left corner.
//
// Anchors are fractions of the parent's rect. On an axis where anchorMin == anchorMax the rect has
// `size` on that axis; where they differ the rect stretches over that part of the parent and `size`
// is added to it (0 = exactly the span, -20 = 10 px in from each side). Anchors do not move the
// object by themselves: SetAnchoredPosition places the pivot relative to the anchor point, for
// elements pinned to a corner or an edge of a parent.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/widgets/Rect.h"

namespace drift {

class RectTransform : public Component {
public:
    // A new child object of `size` whose centre sits at `centre` from its parent's centre (reference
    // pixels, y up): the usual first step of building a widget.
    static GameObject* CreateChild(Scene& scene, GameObject* parent, const std::string& name, Vec2 centre, Vec2 size);

    Vec2 size{100, 100};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};

    // The parent's RectTransform, or nullptr for a canvas root.
    RectTransform* ParentRect() const;
    // Size after stretching on anchored axes.
    Vec2 Size() const;
    // The rect in this object's own space (origin at the pivot).
    Rect LocalRect() const;
    // The rect in world (canvas) space: position and scale of the hierarchy applied, rotation ignored.
    Rect WorldRect() const;
    bool Contains(Vec2 worldPoint) const { return WorldRect().Contains(worldPoint); }

    // Offset of the pivot from the anchor point in the parent's rect (the point at the anchors,
    // interpolated by the pivot where they stretch). Without a parent rect, the plain local position.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 p);
    // Shorthand for a rect that fills its parent with a margin (negative size shrinks it).
    void StretchToParent(Vec2 sizeDelta = {0, 0});

private:
    Vec2 AnchorPointInParent() const;
};

}  // namespace drift
