#pragma once
// Where the tutorial's highlight should point, as asked for by features outside the tutorial (the
// ship upgrades screen's tutorial menu). Per scene. (Minimal form: the request is kept here and handed
// to `show` when the highlight screen has installed it.)
#include <functional>

#include "platform/engine/Scene.h"
#include "tutorial/HighlightType.h"

namespace drift {

class GameObject;

struct TutorialHighlight {
    GameObject* target = nullptr;
    float radius = 1.5f;  // 1.5: nothing highlighted
    HighlightType mode = HighlightType::World;
    int requests = 0;
    std::function<void(GameObject* target, float radius, HighlightType mode)> show;

    static TutorialHighlight& Statics() { return Scene::Active()->Statics<TutorialHighlight>(); }

    void Request(GameObject* newTarget, float newRadius, HighlightType newMode) {
        target = newTarget;
        radius = newRadius;
        mode = newMode;
        ++requests;
        if (show) show(newTarget, newRadius, newMode);
    }
};

}  // namespace drift
