#pragma once
// Fits a scene's screen canvases to the window's shape. Every screen canvas (a root object with a
// RectTransform) takes the given size, centred on it, and every camera's viewport follows, so the
// interface and the field share one screen space. Elements keep their offsets from their anchors:
// one pinned to the right edge (anchors x = 1) stays as far in from it in a wide canvas, one at the
// centre stays at the centre, one stretched over its parent stretches with it.
//
// The window, the screenshot and the console's view call Apply with ViewMapping::CanvasSize of their
// output whenever it may have changed (a resize); an unchanged size changes nothing. The scene's
// HUD (HudScale) is laid out for its interface scale at the same time.
#include <functional>

#include "platform/engine/Math.h"

namespace drift {

class GameObject;
class Scene;

class CanvasFit {
public:
    // Returns whether anything was laid out anew.
    static bool Apply(Scene& scene, Vec2 canvasSize);
    // The size the scene's main canvas has now (the reference 1080x1920 when it has none).
    static Vec2 Current(const Scene& scene);
    // Runs `change` (which resizes `node`'s rect) so that every element under the node keeps its
    // offset from its anchors.
    static void Relayout(GameObject& node, const std::function<void()>& change);

private:
    static void Resize(GameObject& root, Vec2 canvasSize);
};

}  // namespace drift
