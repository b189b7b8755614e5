#include "tutorial/UIFogTest.h"

#include <cmath>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ICameraView.h"
#include "platform/engine/Scene.h"
#include "tutorial/HighlightTargetWatch.h"
#include "tutorial/TutorialHighlight.h"

namespace drift {

UIFogTest* UIFogTest::Instance() { return Scene::Active()->Instance<UIFogTest>(); }

void UIFogTest::Awake() {
    scene().SetInstance(this);
    const Vec2 screen = ScreenSize();
    aspectRatio = screen.x / screen.y;
    for (size_t i = 0; i < highlights.size(); ++i) highlightDictionary_.emplace(highlights[i].highlightID, i);
    // Requests made through the scene's highlight hook (the ship catalogue's tutorial menu) land here,
    // the one made before this screen woke included.
    TutorialHighlight& hook = scene().Statics<TutorialHighlight>();
    hook.show = [this](GameObject* target, float rad, HighlightType type) { ShowCustomHighlight(target, rad, type); };
    if (hook.requests > 0) ShowCustomHighlight(hook.target, hook.radius, hook.mode);
}

// The canvas as the window lays it out: the main camera's viewport takes its size (wider than kCanvas in a
// landscape window).
Vec2 UIFogTest::ScreenSize() const {
    const Camera* camera = scene().StoredInstance<Camera>();
    if (camera && !camera->destroyed() && camera->viewport.x > 0 && camera->viewport.y > 0) return camera->viewport;
    return kCanvas;
}

Vec2 UIFogTest::TargetPixel() const {
    const Vec3 world = currentTarget->WorldPosition();
    // Interface positions are canvas pixels from the bottom left already.
    if (mode == HighlightType::Screen) return world.xy();
    const Camera* camera = scene().StoredInstance<Camera>();
    if (!camera || camera->destroyed() || camera->viewport.y <= 0) return ICameraView::WorldToScreen(scene(), world);
    // The camera's viewport (the window's pixels on the desktop) spans the canvas height, centre on centre.
    const Vec2 p = camera->WorldToScreen(world);
    const Vec2 canvas = ScreenSize();
    const float k = canvas.y / camera->viewport.y;
    return {(p.x - camera->viewport.x / 2) * k + canvas.x / 2, (p.y - camera->viewport.y / 2) * k + canvas.y / 2};
}

void UIFogTest::AddHighlight(const Highlight& h) {
    auto it = highlightDictionary_.find(h.highlightID);
    if (it != highlightDictionary_.end()) {
        highlights[it->second] = h;
        return;
    }
    highlights.push_back(h);
    highlightDictionary_.emplace(h.highlightID, highlights.size() - 1);
}

const Highlight* UIFogTest::FindHighlight(const std::string& id) const {
    auto it = highlightDictionary_.find(id);
    return it == highlightDictionary_.end() ? nullptr : &highlights[it->second];
}

void UIFogTest::SetTarget(GameObject* target) {
    currentTarget = target;
    if (target && !target->GetComponent<HighlightTargetWatch>()) target->AddComponent<HighlightTargetWatch>();
}

void UIFogTest::ForgetTarget(const GameObject* target) {
    if (currentTarget == target) currentTarget = nullptr;
    for (Highlight& h : highlights)
        if (h.highlightTarget == target) h.highlightTarget = nullptr;
}

void UIFogTest::ShowHighlight(const std::string& id) {
    const Highlight* h = FindHighlight(id);
    if (!h) return;
    radius = h->targetRadius;
    mode = h->highlightType;
    SetTarget(h->highlightTarget);
    UpdatePoint();
}

void UIFogTest::ShowCustomHighlight(GameObject* target, float rad, HighlightType highlightType) {
    SetTarget(target);
    radius = rad;
    mode = highlightType;
    // The hole opens where the target is, not where the last one was.
    if (target) UpdatePoint();
}

void UIFogTest::Hide() { radius = kNoHighlight; }

void UIFogTest::UpdatePoint() {
    if (!currentTarget) return;
    const Vec2 screen = ScreenSize();
    const Vec2 p = TargetPixel();
    aspectRatio = screen.x / screen.y;
    const float m = (1 - aspectRatio) / 2;
    highlightPoint = {mathf::Lerp(m, 1 - m, p.x / screen.x), p.y / screen.y, 0};
}

void UIFogTest::Update() {
    if (currentTarget && currentRadius < kNoHighlight) UpdatePoint();
    currentRadius = mathf::Lerp(currentRadius, radius, time().deltaTime * focusSpeed);
    // The ease never quite arrives; without the snap a hidden highlight would stay drawn for good.
    if (std::fabs(currentRadius - radius) < kArrived) currentRadius = radius;
}

float UIFogTest::DrawnRadius(double seconds) const { return currentRadius + float(std::sin(seconds * 5)) * 0.005f; }

Vec2 UIFogTest::HighlightPixel() const {
    const Vec2 screen = ScreenSize();
    const float m = (1 - screen.x / screen.y) / 2;
    return {(highlightPoint.x - m) * screen.y, highlightPoint.y * screen.y};
}

}  // namespace drift
