/*
 * Builds a frame by recording ImGui draw lists and replaying them through SDL in back-to-front
 * order. Render first lets the secondary camera fill its picture, then either draws the world or
 * reuses the blurred field, and lays the canvases over the result last. The passes share one draw
 * list, so it has to be Reset before each new use and handed over before the next Reset. Blur and
 * transition each wrap the world between a begin and an end, and are never both active in one
 * frame.
 */
#include "frontend/FrameRenderer.h"

#include "core/ReadabilityPrefs.h"
#include "platform/services/Services.h"

#include <SDL.h>

#include <stdexcept>

#include "frontend/ContentLooks.h"
#include "frontend/FogPainter.h"
#include "frontend/ImGuiSdlRenderer.h"
#include "frontend/SceneEffects.h"
#include "frontend/WarpPainter.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "ui/GaussianTest.h"
#include "ui/SecondaryRender.h"

namespace drift {

FrameRenderer::FrameRenderer(SDL_Renderer* renderer, const std::string& dataDir)
    : renderer_(renderer), blur_(renderer), galaxy_(renderer), sky_(renderer, CachedLayer::Kind::Opaque), canvases_(renderer) {
    IMGUI_CHECKVERSION();
    ImGuiContext* previous = ImGui::GetCurrentContext();
    imgui_ = ImGui::CreateContext();
    ImGui::SetCurrentContext(imgui_);
    ImGuiIO& io = ImGui::GetIO();
    // With null names ImGui neither reads nor writes its settings and log files in the working
    // directory.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    // Tells ImGui that the backend honours vertex offsets, so a list may pass 65536 vertices even
    // with 16-bit indices.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    try {
        fonts_.Load();
    } catch (...) {
        // A constructor that throws gets no destructor call, so the context goes here and the
        // caller's becomes current again.
        ImGui::DestroyContext(imgui_);
        ImGui::SetCurrentContext(previous);
        throw;
    }
    backend_ = std::make_unique<ImGuiSdlRenderer>(renderer_);
    if (!backend_->CreateFontTexture()) throw std::runtime_error(std::string("font texture: ") + SDL_GetError());
    stars_ = std::make_unique<Starfield>(renderer_);
    const int dot = Starfield::spriteSize();
    backend_->AddSoftTexture(static_cast<SDL_Texture*>(stars_->softDot()), stars_->softDotPixels().data(), dot, dot, dot,
                             true);
    // The list borrows the shared data of the current context, so it can only be made after
    // CreateContext and must be gone before DestroyContext.
    list_ = std::make_unique<ImDrawList>(ImGui::GetDrawListSharedData());
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    ContentLooks::Load(scene_.sprites(), dataDir);
}

// The list and the backend are released by hand because members are destroyed only after this
// body, when the context they belong to would already be gone.
FrameRenderer::~FrameRenderer() {
    ImGui::SetCurrentContext(imgui_);
    list_.reset();
    backend_.reset();
    ImGui::DestroyContext(imgui_);
}

void FrameRenderer::Reset(ImDrawList& list) { ImGuiSdlRenderer::StartList(list, view_.width(), view_.height()); }

void FrameRenderer::Flush(ImDrawList& list) { backend_->RenderList(list, view_.width(), view_.height()); }

namespace {
// The fog belongs to the field: a camera that does not see the field's layer draws none.
const SceneEffects::Fog* FogSeenBy(const SceneEffects& fx, const Camera* camera) {
    if (!fx.fog) return nullptr;
    return !camera || !fx.fog->object || camera->Sees(*fx.fog->object) ? &*fx.fog : nullptr;
}
}  // namespace

void FrameRenderer::DrawWorld(Scene& scene, const Camera* camera, const DrawContext& base,
                              const SceneEffects::Fog* fog) {
    const int w = view_.width(), h = view_.height();
    Reset(*list_);
    stars_->DrawStars(list_.get(), w, h, camera);
    sky_.Draw(*list_, *backend_, w, h, {stars_->softDot()}, [&] { stars_->DrawBackdrop(w, h); });
    // Works on a copy so that base stays neutral: it serves the secondary camera first and the
    // main one afterwards.
    DrawContext world = base;
    world.camera = camera;
    world.map = view_.World(camera);
    world.worldSpace = true;
    // Emptied without a Flush because the stars recorded above were already handed to sky_ along
    // with the backend.
    Reset(*list_);
    scene_.DrawField(scene, world);
    if (fog) FogPainter::Draw(fog->centre, fog->radius, world);
    scene_.DrawWorldInterface(world);
    Flush(*list_);
}

void FrameRenderer::DrawSecondaryPicture(Scene& scene, const DrawContext& base) {
    GaussianTest* effect = scene.Instance<GaussianTest>();
    if (!effect || !effect->isActiveAndEnabled()) return;
    const Camera* camera = effect->secondaryCamera;
    if (!camera || !camera->isActiveAndEnabled()) return;
    // Returns 0 when no target can be had; then nothing is drawn and the game is told nothing.
    const uint64_t image = galaxy_.BeginPicture(camera, view_.width(), view_.height());
    if (!image) return;
    const SceneEffects fx = SceneEffects::Read(scene);
    DrawWorld(scene, camera, base, FogSeenBy(fx, camera));
    galaxy_.EndPicture();
    // The target is restored before the game hears of the picture. What it gets is the number that
    // GalaxyZoomPass::Image resolves, not a texture.
    for (auto& c : camera->gameObject().components())
        if (auto* render = dynamic_cast<SecondaryRender*>(c.get()); render && render->isActiveAndEnabled())
            render->Rendered(image);
}

bool FrameRenderer::Render(Scene& scene, int width, int height, double realTime, bool mayKeep) {
    ImGui::SetCurrentContext(imgui_);
    Scene::ActiveScope active(scene);
    view_ = ViewMapping::ForScene(width, height, scene);
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {float(view_.width()), float(view_.height())};
    // A fixed step, since ImGui needs a positive one and moving decoration reads base.time
    // instead.
    io.DeltaTime = 1.0f / 60;
    ImGui::NewFrame();

    const Camera* camera = scene.Instance<Camera>();
    const SceneEffects fx = SceneEffects::Read(scene);
    DrawContext base;
    base.view = &view_;
    base.camera = camera;
    base.scene = &scene;
    base.fonts = &fonts_;
    base.time = realTime;
    base.list = list_.get();
    base.softDot = stars_->softDot();
    base.drawnTexts = drawnTexts_;
    base.renderer = renderer_;
    base.highContrast = scene.services().prefs && ReadabilityPrefs::HighContrast(*scene.services().prefs);
    base.reducedMotion = scene.services().prefs && ReadabilityPrefs::ReducedMotion(*scene.services().prefs);
    const int w = view_.width(), h = view_.height();
    const std::initializer_list<ImTextureID> stable{ImGui::GetIO().Fonts->TexID, stars_->softDot()};
    DrawContext canvas = base;
    canvas.map = view_.canvas();
    // Each exit after NewFrame goes through here, so EndFrame is always paired with it. The size
    // is stored for drawn frames only, which keeps the later comparison against what was last
    // drawn.
    const auto finish = [&](bool drawn) {
        if (drawn) drawnW_ = w, drawnH_ = h;
        ImGui::EndFrame();
        scene_.EndFrame();
        return drawn;
    };

    // Must come before BeginFrame: galaxy_ allows one open target at a time, so BeginPicture would
    // return 0 inside it.
    DrawSecondaryPicture(scene, base);
    // Stays false if the target cannot be made, even though fx.transition is above 0; the world
    // then goes straight to the output, and the blur may still apply.
    const bool transition = fx.transition > 0 && galaxy_.BeginFrame(w, h);
    const bool blurred = !transition && fx.blur > 0.01f && blur_.Begin(w, h, fx.blur);
    if (!blurred) blur_.Forget();
    if (blurred && !blur_.drawField()) {
        // The last small field again (no transition: the blur is not drawn during one); with the
        // same screens over it, the last frame stands.
        Reset(*list_);
        // Recorded before deciding whether to keep the last frame, because the comparison needs
        // this frame's list. If it has changed, the same list is drawn at the end without being
        // recorded again.
        scene_.DrawCanvases(scene, canvas);
        if (mayKeep && w == drawnW_ && h == drawnH_ && canvases_.Unchanged(*list_, w, h, stable)) {
            blur_.Drop();
            return finish(false);
        }
        blur_.End();
    } else {
        DrawWorld(scene, camera, base, FogSeenBy(fx, camera));
        // Ended before the canvases are recorded, so that the open screens themselves stay sharp.
        if (blurred) blur_.End();
        if (transition) {
            GaussianTest* effect = scene.Instance<GaussianTest>();
            // Image 0 means no secondary picture, and EndFrame then shows the main frame and its
            // ghosts alone.
            galaxy_.EndFrame(fx.transition, effect ? effect->TakeSecondaryImage() : 0);
        }
        if (fx.transition > 0 && !base.reducedMotion) {
            DrawContext warp = base;
            Reset(*list_);
            WarpPainter::Draw(GalaxyZoomPass::Rush(fx.transition), warp);
            Flush(*list_);
        }
        Reset(*list_);
        scene_.DrawCanvases(scene, canvas);
    }
    // Both branches arrive with the canvases in list_ and nothing else, so one call serves them.
    canvases_.Draw(*list_, *backend_, w, h, stable);
    return finish(true);
}

}  // namespace drift
