#pragma once
// One frame of the game onto an SDL renderer's current target: the sky, the field through the
// camera with its fog, the blur behind open screens, the world-anchored interface and the screens.
// While the galaxy transition runs, the transition's secondary camera first draws its layers into a
// picture of its own, handed to the game (SecondaryRender), and the frame is put together from the
// two (GalaxyZoomPass), with light rushing over it.
// Owns the ImGui context (only its draw lists and fonts are used: no ImGui windows) and the textures.
#include <memory>
#include <string>
#include <vector>

#include <imgui.h>

#include "frontend/BlurPass.h"
#include "frontend/CachedLayer.h"
#include "frontend/FontSet.h"
#include "frontend/GalaxyZoomPass.h"
#include "frontend/SceneEffects.h"
#include "frontend/SceneRenderer.h"
#include "frontend/Starfield.h"

struct SDL_Renderer;
struct ImGuiContext;

namespace drift {

class ImGuiSdlRenderer;
struct DrawnText;
class Camera;
class Scene;

class FrameRenderer {
public:
    // Throws std::runtime_error when the fonts or the font texture cannot be made.
    explicit FrameRenderer(SDL_Renderer* renderer, const std::string& dataDir = "");
    ~FrameRenderer();
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;

    // Draws the scene at the output size; realTime drives decoration that moves while paused. With
    // mayKeep, a frame that would show the last one again (a screen standing still over a blurred
    // field that is not drawn this frame) is not drawn: false, and the caller presents nothing.
    bool Render(Scene& scene, int width, int height, double realTime, bool mayKeep = false);
    SceneRenderer& scene() { return scene_; }
    // Every text drawn by the following frames is also reported into sink (nullptr: not reported).
    void RecordTexts(std::vector<DrawnText>* sink) { drawnTexts_ = sink; }
    const ViewMapping& view() const { return view_; }
    const CachedLayer& canvasLayer() const { return canvases_; }

private:
    // The sky, the field the camera sees with its fog, and the world-anchored interface.
    void DrawWorld(Scene& scene, const Camera* camera, const DrawContext& base, const SceneEffects::Fog* fog);
    // The transition's secondary camera into its picture, handed to the game.
    void DrawSecondaryPicture(Scene& scene, const DrawContext& base);
    void Flush(ImDrawList& list);
    void Reset(ImDrawList& list);
    SDL_Renderer* renderer_;
    ImGuiContext* imgui_ = nullptr;
    FontSet fonts_;
    std::unique_ptr<ImGuiSdlRenderer> backend_;
    std::unique_ptr<Starfield> stars_;
    BlurPass blur_;
    GalaxyZoomPass galaxy_;
    // Kept as pictures while unchanged (GL renderers only): the sky with its stars, the canvases.
    CachedLayer sky_;
    CachedLayer canvases_;
    SceneRenderer scene_;
    ViewMapping view_;
    std::unique_ptr<ImDrawList> list_;
    std::vector<DrawnText>* drawnTexts_ = nullptr;
    int drawnW_ = 0, drawnH_ = 0;  // the last drawn frame's output
};

}  // namespace drift
