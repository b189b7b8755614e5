/*
 * Hands notice texts to the event in the given scene's statics, while subscribers reach the active
 * scene's event.
 */
#include "core/PlayerNotice.h"

#include "platform/engine/Scene.h"

namespace drift {

Event<std::string>& PlayerNotice::OnNotice() { return Scene::Active()->Statics<PlayerNoticeStatics>().OnNotice; }

void PlayerNotice::Raise(Scene& scene, const std::string& text) {
    if (text.empty()) return;
    scene.Statics<PlayerNoticeStatics>().OnNotice.Raise(text);
}

}  // namespace drift
