#include "frontend/ImGuiSdlRenderer.h"

#include <SDL.h>
#include <imgui.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace drift {

ImGuiSdlRenderer::~ImGuiSdlRenderer() {
    if (fontTexture_) SDL_DestroyTexture(fontTexture_);
    if (ImGui::GetCurrentContext()) ImGui::GetIO().Fonts->SetTexID(nullptr);
}

bool ImGuiSdlRenderer::CreateFontTexture() {
    ImGuiIO& io = ImGui::GetIO();
    unsigned char* alpha = nullptr;
    int w = 0, h = 0;
    io.Fonts->GetTexDataAsAlpha8(&alpha, &w, &h);
    fontTexture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!fontTexture_) return false;
    // White glyphs with the atlas's coverage as alpha, a band of rows at a time: the whole picture
    // exists only once, in the texture.
    constexpr int kBand = 64;
    std::vector<uint32_t> band(size_t(w) * kBand);
    for (int y = 0; y < h; y += kBand) {
        const int rows = std::min(kBand, h - y);
        for (int i = 0; i < rows * w; ++i) band[size_t(i)] = (uint32_t(alpha[size_t(y) * w + i]) << 24) | 0x00FFFFFFu;
        const SDL_Rect rect{0, y, w, rows};
        SDL_UpdateTexture(fontTexture_, &rect, band.data(), 4 * w);
    }
    SDL_SetTextureBlendMode(fontTexture_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(fontTexture_, SDL_ScaleModeLinear);
    io.Fonts->SetTexID(static_cast<ImTextureID>(fontTexture_));
    io.Fonts->ClearTexData();  // the texture holds the glyphs now: no copy kept on this side
    return true;
}

void ImGuiSdlRenderer::Render(ImDrawData* data) {
    if (!data || data->CmdListsCount == 0) return;
    float scaleX = data->FramebufferScale.x, scaleY = data->FramebufferScale.y;
    int fbW = int(data->DisplaySize.x * scaleX), fbH = int(data->DisplaySize.y * scaleY);
    if (fbW <= 0 || fbH <= 0) return;
    ImVec2 origin = data->DisplayPos;

    SDL_Rect oldViewport;
    SDL_RenderGetViewport(renderer_, &oldViewport);
    SDL_bool oldClipOn = SDL_RenderIsClipEnabled(renderer_);
    SDL_Rect oldClip;
    SDL_RenderGetClipRect(renderer_, &oldClip);
    SDL_RenderSetViewport(renderer_, nullptr);

    for (int n = 0; n < data->CmdListsCount; ++n) {
        const ImDrawList* list = data->CmdLists[n];
        const ImDrawVert* vtx = list->VtxBuffer.Data;
        const ImDrawIdx* idx = list->IdxBuffer.Data;
        for (const ImDrawCmd& cmd : list->CmdBuffer) {
            if (cmd.ElemCount == 0) continue;
            if (cmd.UserCallback) {
                if (cmd.UserCallback != ImDrawCallback_ResetRenderState) cmd.UserCallback(list, &cmd);
                continue;
            }
            float x1 = (cmd.ClipRect.x - origin.x) * scaleX, y1 = (cmd.ClipRect.y - origin.y) * scaleY;
            float x2 = (cmd.ClipRect.z - origin.x) * scaleX, y2 = (cmd.ClipRect.w - origin.y) * scaleY;
            if (x1 < 0) x1 = 0;
            if (y1 < 0) y1 = 0;
            if (x2 > float(fbW)) x2 = float(fbW);
            if (y2 > float(fbH)) y2 = float(fbH);
            if (x2 <= x1 || y2 <= y1) continue;
            SDL_Rect clip{int(x1), int(y1), int(x2 - x1), int(y2 - y1)};
            SDL_RenderSetClipRect(renderer_, &clip);

            const ImDrawVert* base = vtx + cmd.VtxOffset;
            const float* xy = reinterpret_cast<const float*>(reinterpret_cast<const char*>(base) + offsetof(ImDrawVert, pos));
            const float* uv = reinterpret_cast<const float*>(reinterpret_cast<const char*>(base) + offsetof(ImDrawVert, uv));
            const SDL_Color* col =
                reinterpret_cast<const SDL_Color*>(reinterpret_cast<const char*>(base) + offsetof(ImDrawVert, col));
            SDL_RenderGeometryRaw(renderer_, static_cast<SDL_Texture*>(cmd.GetTexID()), xy, int(sizeof(ImDrawVert)), col,
                                  int(sizeof(ImDrawVert)), uv, int(sizeof(ImDrawVert)),
                                  list->VtxBuffer.Size - int(cmd.VtxOffset), idx + cmd.IdxOffset, int(cmd.ElemCount),
                                  int(sizeof(ImDrawIdx)));
        }
    }
    SDL_RenderSetViewport(renderer_, &oldViewport);
    SDL_RenderSetClipRect(renderer_, oldClipOn ? &oldClip : nullptr);
}

}  // namespace drift
