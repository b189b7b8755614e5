#include "scene/TutorialPresenterBuilder.h"

#include "platform/engine/GameObject.h"
#include "tutorial/TutorialBanner.h"
#include "tutorial/TutorialCharacter.h"
#include "tutorial/TutorialContent.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialPresenter.h"
#include "tutorial/UIFogTest.h"
#include "ui/SplashScreen.h"

namespace drift {

namespace {

template <typename T>
T* Part(Scene& scene, const char* path) {
    GameObject* object = scene.Find(path);
    return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace

void TutorialPresenterBuilder::Build(Scene& scene, const TutorialContent& content) {
    auto* manager = Part<TutorialManager>(scene, "TutorialManager");
    if (!manager) return;
    // On the manager's own object: the adverts' canvas stays the scene's last root.
    TutorialPresenter* presenter = manager->gameObject().AddComponent<TutorialPresenter>();
    presenter->Connect(content, manager, Part<TutorialBanner>(scene, "Canvas/TutorialBanner"),
                       Part<TutorialCharacter>(scene, "Canvas/TutorialCharacter"),
                       Part<UIFogTest>(scene, "Canvas/TutorialHighlight"));
    // A tutorial that starts takes the splash away at once: its first banner and line must be seen.
    if (SplashScreen* splash = Part<SplashScreen>(scene, "SplashCanvas"))
        manager->presentation.forceCloseSplash = [splash] { splash->ForceClose(); };
}

}  // namespace drift
