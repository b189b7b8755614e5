#pragma once
// Draws an interface subtree in sibling order (a parent below its children): every component that
// has a drawer, under the opacity of the enclosing canvas groups, the show and hide animation of
// objects whose Animator has an "Open" parameter (0.5 s of scale and fade), and the clipping of a
// scroll view's content to its viewport. World-anchored panels (a world interface root and each of
// its children) wholly off the output image are skipped with their subtrees: each one's extent, its
// whole subtree's rects inactive ones included, is measured when first met and again every
// kRemeasureFrames, or at once when its children or components change in number.
#include <cstdint>
#include <unordered_map>
#include <unordered_set>

#include "frontend/DrawContext.h"

namespace drift {

class Animator;
class DrawerRegistry;
class GameObject;
class RectTransform;
class Selectable;

class InterfacePass {
public:
    static constexpr float kShowSeconds = 0.5f;
    static constexpr uint64_t kRemeasureFrames = 30;

    explicit InterfacePass(const DrawerRegistry& drawers) : drawers_(drawers) {}
    void Draw(const GameObject& root, DrawContext ctx);
    // Forgets animators not drawn for a while (destroyed ones among them) and this frame's tabs.
    void EndFrame();

    // Scale and opacity of an animated screen t seconds into its show (open) or hide.
    static void ShowCurve(bool open, float t, float& scale, float& alpha);
    // World panels skipped as off the image since the last EndFrame.
    size_t culledThisFrame() const { return culled_; }

private:
    void Visit(const GameObject& obj, DrawContext ctx, int depth);
    // Applies an "Open" animation on obj to ctx; false when the subtree is invisible.
    bool ApplyAnimator(const Animator& anim, const GameObject& obj, DrawContext& ctx);
    // Whether a world panel (obj with rect rt) lies wholly off the output image.
    bool OffImage(const GameObject& obj, const RectTransform& rt, const DrawContext& ctx);
    const DrawerRegistry& drawers_;
    // A world panel's extent relative to its own rect's lower corner, in world units.
    struct Extent {
        Vec2 min, max;
        uint64_t measured;
        size_t children, components;
    };
    std::unordered_map<const GameObject*, Extent> extents_;
    size_t culled_ = 0;
    // For animators whose "Open" is not mapped to states: when the parameter last changed.
    struct Seen {
        bool open;
        double since;
        uint64_t lastFrame;
    };
    std::unordered_map<const Animator*, Seen> seen_;
    uint64_t frame_ = 0;
    std::unordered_set<const Selectable*> tabButtons_;
};

}  // namespace drift
