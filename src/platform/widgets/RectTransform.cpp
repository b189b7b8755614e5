/*
 * Computes element rectangles from size, pivot and anchors, in local, world and parent terms.
 * Size() comes first: LocalRect() places it around the pivot, and WorldRect() and
 * AnchorPointInParent() build on that. Nothing is cached, so a change to a parent shows in the
 * next call.
 */
#include "platform/widgets/RectTransform.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

namespace drift {

GameObject* RectTransform::CreateChild(Scene& scene, GameObject* parent, const std::string& name, Vec2 centre, Vec2 size) {
    GameObject* g = scene.CreateObject(name, parent);
    g->AddComponent<RectTransform>()->size = size;
    // Works as the centre because a new RectTransform has its pivot at (0.5, 0.5).
    g->localPosition = Vec3(centre);
    return g;
}

RectTransform* RectTransform::ParentRect() const {
    GameObject* p = gameObject().parent();
    return p ? p->GetComponent<RectTransform>() : nullptr;
}

Vec2 RectTransform::Size() const {
    Vec2 s = size;
    // Without a stretched axis the parent's size is not used: no lookup of the parent's rect.
    if (anchorMin.x == anchorMax.x && anchorMin.y == anchorMax.y) return s;
    RectTransform* parent = ParentRect();
    if (!parent) return s;
    // Recurses up the chain while parents stretch too. With a parent 1080 wide, anchors 0 to 1 and
    // size.x -20, the width is 1080 * 1 - 20 = 1060.
    Vec2 ps = parent->Size();
    if (anchorMin.x != anchorMax.x) s.x += ps.x * (anchorMax.x - anchorMin.x);
    if (anchorMin.y != anchorMax.y) s.y += ps.y * (anchorMax.y - anchorMin.y);
    return s;
}

Rect RectTransform::LocalRect() const {
    Vec2 s = Size();
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

Rect RectTransform::WorldRect() const {
    Rect local = LocalRect();
    Vec3 origin = gameObject().WorldPosition();
    Vec3 scale = gameObject().LossyScale();
    float x0 = origin.x + local.x * scale.x, x1 = origin.x + (local.x + local.width) * scale.x;
    float y0 = origin.y + local.y * scale.y, y1 = origin.y + (local.y + local.height) * scale.y;
    // A negative scale mirrors the rect; keep width and height positive.
    return {std::min(x0, x1), std::min(y0, y1), std::fabs(x1 - x0), std::fabs(y1 - y0)};
}

Vec2 RectTransform::AnchorPointInParent() const {
    RectTransform* parent = ParentRect();
    if (!parent) return {};
    Rect pr = parent->LocalRect();
    // Where the anchors coincide the pivot drops out and the point is the anchor itself; anchors 0
    // to 1 with pivot 0.5 give the parent's middle.
    Vec2 a{mathf::LerpUnclamped(anchorMin.x, anchorMax.x, pivot.x),
           mathf::LerpUnclamped(anchorMin.y, anchorMax.y, pivot.y)};
    return {pr.x + pr.width * a.x, pr.y + pr.height * a.y};
}

Vec2 RectTransform::AnchoredPosition() const {
    return gameObject().localPosition.xy() - AnchorPointInParent();
}

void RectTransform::SetAnchoredPosition(Vec2 p) {
    // Only x and y are written, so the object keeps its z.
    Vec2 local = AnchorPointInParent() + p;
    gameObject().localPosition.x = local.x;
    gameObject().localPosition.y = local.y;
}

void RectTransform::StretchToParent(Vec2 sizeDelta) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    size = sizeDelta;
    // Must come after the anchors are set, since the anchor point is worked out from them.
    SetAnchoredPosition({0, 0});
}

}  // namespace drift
