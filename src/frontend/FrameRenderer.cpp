#include "frontend/FrameRenderer.h"

#include <SDL.h>

#include <stdexcept>

#include "frontend/ContentLooks.h"
#include "frontend/FogPainter.h"
#include "frontend/ImGuiSdlRenderer.h"
#include "frontend/SceneEffects.h"
#include "frontend/WarpPainter.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Scene.h"

namespace drift {

FrameRenderer::FrameRenderer(SDL_Renderer* renderer, const std::string& dataDir)
    : renderer_(renderer), blur_(renderer) {
    IMGUI_CHECKVERSION();
    ImGuiContext* previous = ImGui::GetCurrentContext();
    imgui_ = ImGui::CreateContext();
    ImGui::SetCurrentContext(imgui_);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    try {
        fonts_.Load();
    } catch (...) {
        ImGui::DestroyContext(imgui_);
        ImGui::SetCurrentContext(previous);
        throw;
    }
    backend_ = std::make_unique<ImGuiSdlRenderer>(renderer_);
    if (!backend_->CreateFontTexture()) throw std::runtime_error(std::string("font texture: ") + SDL_GetError());
    stars_ = std::make_unique<Starfield>(renderer_);
    list_ = std::make_unique<ImDrawList>(ImGui::GetDrawListSharedData());
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    ContentLooks::Load(scene_.sprites(), dataDir);
}

FrameRenderer::~FrameRenderer() {
    ImGui::SetCurrentContext(imgui_);
    list_.reset();
    backend_.reset();
    ImGui::DestroyContext(imgui_);
}

void FrameRenderer::Reset(ImDrawList& list) {
    list._ResetForNewFrame();
    // Textured lines: smooth lines of any width from two triangles a segment.
    list.Flags = ImDrawListFlags_AntiAliasedLines | ImDrawListFlags_AntiAliasedLinesUseTex |
                 ImDrawListFlags_AntiAliasedFill | ImDrawListFlags_AllowVtxOffset;
    list.PushTextureID(ImGui::GetIO().Fonts->TexID);
    list.PushClipRect({0, 0}, {float(view_.width()), float(view_.height())});
}

void FrameRenderer::Flush(ImDrawList& list) {
    list._PopUnusedDrawCmd();
    ImDrawList* lists[] = {&list};
    ImDrawData data;
    data.Valid = true;
    data.CmdLists = lists;
    data.CmdListsCount = 1;
    data.TotalVtxCount = list.VtxBuffer.Size;
    data.TotalIdxCount = list.IdxBuffer.Size;
    data.DisplayPos = {0, 0};
    data.DisplaySize = {float(view_.width()), float(view_.height())};
    data.FramebufferScale = {1, 1};
    backend_->Render(&data);
}

void FrameRenderer::Render(Scene& scene, int width, int height, double realTime) {
    ImGui::SetCurrentContext(imgui_);
    Scene::ActiveScope active(scene);
    view_ = ViewMapping(width, height);
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {float(view_.width()), float(view_.height())};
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

    const bool blurred = fx.blur > 0.01f && blur_.Begin(view_.width(), view_.height());
    stars_->DrawBackdrop(view_.width(), view_.height());

    DrawContext world = base;
    world.map = view_.World(camera);
    world.worldSpace = true;
    Reset(*list_);
    stars_->DrawStars(list_.get(), view_.width(), view_.height(), camera);
    scene_.DrawField(scene, world);
    if (fx.fog) FogPainter::Draw(fx.fog->centre, fx.fog->radius, world);
    scene_.DrawWorldInterface(world);
    Flush(*list_);
    if (blurred) blur_.End(fx.blur);

    if (fx.transition > 0) {
        DrawContext warp = base;
        Reset(*list_);
        WarpPainter::Draw(fx.transition, warp);
        Flush(*list_);
    }

    DrawContext canvas = base;
    canvas.map = view_.canvas();
    Reset(*list_);
    scene_.DrawCanvases(scene, canvas);
    Flush(*list_);

    ImGui::EndFrame();
    scene_.EndFrame();
}

}  // namespace drift
