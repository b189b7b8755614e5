#pragma once
// Images: a sprite from the SpriteBook, or with no sprite a panel of the image's colour (rounded,
// lightly shaded, and raised with a lip when it is a button's graphic). Fill amounts cut it
// horizontally, vertically or radially; a button's pressed and disabled states tint it.
#include "frontend/ComponentDrawer.h"
#include "platform/widgets/Image.h"

namespace drift {

struct PixelRect;

class ImageDrawer : public TypedDrawer<Image> {
protected:
    void DrawTyped(const Image& image, DrawContext& ctx) const override;

private:
    static void Panel(const Image& image, const PixelRect& r, Color c, bool button, bool pressed, DrawContext& ctx);
    static void Sprite(const Image& image, const PixelRect& r, Color c, DrawContext& ctx);
    // The high-contrast look of a button: a dark face of its hue under a light edge.
    static void HighContrastButton(const Image& image, const PixelRect& r, Color c, bool pressed, DrawContext& ctx);
};

}  // namespace drift
