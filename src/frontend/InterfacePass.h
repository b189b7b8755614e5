#pragma once
// Draws an interface subtree in sibling order (a parent below its children): every component that
// has a drawer, under the opacity of the enclosing canvas groups, the show and hide animation of
// objects whose Animator has an "Open" parameter (0.5 s of scale and fade), and the clipping of a
// scroll view's content to its viewport.
#include <cstdint>
#include <unordered_map>

#include "frontend/DrawContext.h"

namespace drift {

class Animator;
class DrawerRegistry;
class GameObject;

class InterfacePass {
public:
    static constexpr float kShowSeconds = 0.5f;

    explicit InterfacePass(const DrawerRegistry& drawers) : drawers_(drawers) {}
    void Draw(const GameObject& root, DrawContext ctx);
    // Forgets animators not drawn for a while (destroyed ones among them).
    void EndFrame();

    // Scale and opacity of an animated screen t seconds into its show (open) or hide.
    static void ShowCurve(bool open, float t, float& scale, float& alpha);

private:
    void Visit(const GameObject& obj, DrawContext ctx, int depth);
    // Applies an "Open" animation on obj to ctx; false when the subtree is invisible.
    bool ApplyAnimator(const Animator& anim, const GameObject& obj, DrawContext& ctx);
    const DrawerRegistry& drawers_;
    // For animators whose "Open" is not mapped to states: when the parameter last changed.
    struct Seen {
        bool open;
        double since;
        uint64_t lastFrame;
    };
    std::unordered_map<const Animator*, Seen> seen_;
    uint64_t frame_ = 0;
};

}  // namespace drift
