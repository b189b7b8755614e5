#pragma once
// Draws a scene from its components: the field through the camera, world-anchored interface over
// it, then each screen canvas (a root object with a RectTransform, in reference pixels) in root
// order. Which component kinds are drawn, and how, is the drawer registry's business; this class
// only walks the tree.
#include "frontend/DrawerRegistry.h"
#include "frontend/FieldPass.h"
#include "frontend/InterfacePass.h"
#include "frontend/SpriteBook.h"
#include "frontend/TextLayout.h"

namespace drift {

class Scene;

class SceneRenderer {
public:
    SceneRenderer();

    // ctx maps the world (see ViewMapping::World); only what ctx.camera sees (every layer without a
    // camera). Also collects the world-anchored interface.
    void DrawField(const Scene& scene, DrawContext ctx);
    void DrawWorldInterface(DrawContext ctx);
    // ctx maps the canvas.
    void DrawCanvases(const Scene& scene, DrawContext ctx);
    void EndFrame() {
        texts_.EndFrame();
        interface_.EndFrame();
    }

    SpriteBook& sprites() { return sprites_; }
    TextLayoutCache& texts() { return texts_; }
    DrawerRegistry& drawers() { return drawers_; }
    const FieldPass& field() const { return field_; }

private:
    DrawerRegistry drawers_;
    FieldPass field_;
    InterfacePass interface_;
    SpriteBook sprites_;
    TextLayoutCache texts_;
};

}  // namespace drift
