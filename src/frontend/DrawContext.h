#pragma once
// What every drawer is handed: the draw list it adds to, the map from its drawing space (world units
// for the field, canvas reference pixels for the interface) to output pixels, the opacity of the
// enclosing groups and the shared resources of the frame.
#include <imgui.h>

#include <unordered_set>
#include <vector>

#include "frontend/Affine.h"
#include "ui/input/ViewMapping.h"

struct SDL_Renderer;

namespace drift {

class Camera;
struct DrawnText;
class FontSet;
class Scene;
class Selectable;
class SpriteBook;
class TextLayoutCache;

struct DrawContext {
    ImDrawList* list = nullptr;
    Affine map;
    float alpha = 1;
    bool worldSpace = false;  // drawing space is the world (field, world-anchored panels)
    double time = 0;          // real seconds, for decoration that moves while the game is paused
    bool highContrast = false;  // the player's high-contrast look (HighContrast)
    bool reducedMotion = false; // the player's reduced motion: no growing screens, no light streaks
    const ViewMapping* view = nullptr;
    const Camera* camera = nullptr;
    Scene* scene = nullptr;
    const FontSet* fonts = nullptr;
    const SpriteBook* sprites = nullptr;
    TextLayoutCache* texts = nullptr;
    ImTextureID softDot = nullptr;  // a round soft sprite (white, alpha falling off), for glows and dots
    // The renderer drawn with, for drawers that bake pictures of their own; may be null.
    SDL_Renderer* renderer = nullptr;
    // The tab buttons of the tabbed windows drawn so far this frame: theirs is a selected look, not a
    // disabled one (a selected tab's button is the one that does not take presses).
    const std::unordered_set<const Selectable*>* tabButtons = nullptr;
    // When set, every text drawn is also reported here (what a reader of the frame sees).
    std::vector<DrawnText>* drawnTexts = nullptr;

    // Output pixels per unit of the drawing space.
    float PixelScale() const { return map.Scale(); }
    // Whether a disc (output pixels) touches the output image.
    bool OnScreen(ImVec2 c, float radius) const {
        if (!view) return true;
        return c.x + radius >= 0 && c.y + radius >= 0 && c.x - radius <= float(view->width()) &&
               c.y - radius <= float(view->height());
    }
};

}  // namespace drift
