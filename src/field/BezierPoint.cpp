/*
 * Exposes a scene object and its handle child as the two world positions that a curve end needs,
 * read afresh on each call so that moved objects are followed.
 */
#include "field/BezierPoint.h"

#include "platform/engine/GameObject.h"

namespace drift {

void BezierPoint::Awake() {
    // A handle wired beforehand takes precedence over the lookup by name.
    if (!handle) handle = gameObject().Find("Handle");
}

Vec3 BezierPoint::Point() const { return gameObject().WorldPosition(); }

Vec3 BezierPoint::Handle() const { return handle ? handle->WorldPosition() : Point(); }

void BezierPoint::SetHandle(Vec3 world) {
    if (!handle) handle = gameObject().CreateChild("Handle");
    handle->SetWorldPosition(world);
}

}  // namespace drift
