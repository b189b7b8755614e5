/*
 * Looks the view up in the scene on each call, so no camera pointer is kept.
 */
#include "platform/engine/ICameraView.h"

#include "platform/engine/Scene.h"

namespace drift {

Vec2 ICameraView::WorldToScreen(const Scene& scene, Vec3 world) {
    if (const ICameraView* view = scene.FindObjectOfType<ICameraView>()) return view->WorldToScreenPoint(world);
    return world.xy();
}

}  // namespace drift
