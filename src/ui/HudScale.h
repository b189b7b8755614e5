#pragma once
// An interface scale above 100 % draws the HUD larger. The canvas itself cannot grow (fitted to the
// window, it already fills one of its sides), so the HUD's rect becomes the canvas divided by the
// scale and is drawn at the scale: it still covers the canvas, and each element keeps its distance
// from the edges it is pinned to (HudEdges) while it grows. The HUD needs the phone's width and
// kMinHeight to lay itself out, so the scale is clamped to what leaves it that much room: a portrait
// window already shows it at its largest, a landscape one takes up to 150 %. Screens and dialogs keep
// the canvas's layout: at 100 % they already span the window's height.
// Sits on the HUD's object (stretched over the canvas); CanvasFit calls Fit whenever it fits a scene.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace drift {

class HudScale : public Component {
public:
    // The lowest rect the HUD is laid out in: its top and bottom groups still apart.
    static constexpr float kMinHeight = 1280;

    // The scale the HUD takes in a canvas of this size when the player asks for `requested`
    // (1 for 100 % and below, which scale the whole canvas instead).
    static float For(Vec2 canvasSize, float requested);

    // Lays the HUD out for the canvas at the scene's interface scale; nothing happens when neither
    // changed. Returns whether anything was laid out anew.
    bool Fit(Vec2 canvasSize);
    // The scale the HUD is drawn at now.
    float applied() const { return applied_; }

    std::string TypeName() const override { return "HudScale"; }

protected:
    void Awake() override;

private:
    float applied_ = 1;
    Vec2 fittedFor_{};
};

}  // namespace drift
