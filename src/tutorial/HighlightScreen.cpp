/*
 * Shows a plain overlay for a highlight listed by ID and works out the picture's width from the
 * screen's shape.
 */
#include "tutorial/HighlightScreen.h"

#include <cmath>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

namespace drift {

void HighlightScreen::ShowHighlight(const std::string& highlightID) {
    if (!initialised) {
        // Indexed once, on the first call, so entries added later are not found. For a repeated
        // ID, emplace keeps the first.
        for (size_t i = 0; i < allHighlights.size(); ++i) highlightDictionary_.emplace(allHighlights[i].highlightID, i);
        initialised = true;
    }
    if (!highlightDictionary_.count(highlightID)) return;
    gameObject().SetActive(true);
    const Camera* camera = scene().StoredInstance<Camera>();
    const Vec2 screen = camera && !camera->destroyed() ? camera->viewport : Vec2{1080, 1920};
    // For 1080x1920 and a height of 512 this gives 288.
    imageWidth = int32_t(std::lround(screen.x / screen.y * float(imageHeight)));
}

void HighlightScreen::Hide() { gameObject().SetActive(false); }

}  // namespace drift
