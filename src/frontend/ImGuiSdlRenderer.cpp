#include "frontend/ImGuiSdlRenderer.h"

#include <SDL.h>
#include <imgui.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <atomic>
#include <system_error>
#include <thread>
#include <vector>

#include "frontend/OffscreenTarget.h"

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
    // With the software renderer the texture is a streaming one, whose lock hands out the pixels SDL
    // keeps (no copy), for drawing lists straight into an offscreen picture.
    SDL_RendererInfo info;
    const bool software = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    fontTexture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888,
                                     software ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, w, h);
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
    void* pixels = nullptr;
    int pitch = 0;
    if (software && SDL_LockTexture(fontTexture_, nullptr, &pixels, &pitch) == 0) {
        // The software renderer's lock is its surface's own memory, which stays where it is; used only
        // if it holds what was uploaded (the first row's coverage).
        const uint32_t* px = static_cast<const uint32_t*>(pixels);
        bool same = pitch >= 4 * w;
        for (int x = 0; x < w && same; ++x) same = px[x] >> 24 == alpha[x];
        SDL_UnlockTexture(fontTexture_);
        if (same) AddSoftTexture(fontTexture_, px, w, h, pitch / 4, true);
    }
    io.Fonts->SetTexID(static_cast<ImTextureID>(fontTexture_));
    io.Fonts->ClearTexData();  // the texture holds the glyphs now: no copy kept on this side
    return true;
}

void ImGuiSdlRenderer::AddSoftTexture(SDL_Texture* texture, const uint32_t* pixels, int width, int height, int pitch,
                                      bool whiteOnly) {
    if (!texture || !pixels) return;
    SoftRaster::Texture t;
    t.pixels = pixels, t.width = width, t.height = height, t.pitch = pitch, t.whiteOnly = whiteOnly;
    softTextures_.push_back({texture, t});
}

const SoftRaster::Texture* ImGuiSdlRenderer::SoftTexture(SDL_Texture* texture) const {
    for (const KnownTexture& k : softTextures_)
        if (k.texture == texture) return &k.pixels;
    return nullptr;
}

void ImGuiSdlRenderer::Submit(SDL_Texture* texture, const ImDrawVert* base, int vertices, const ImDrawIdx* indices,
                              int count) {
    if (count <= 0) return;
    // SDL looks at every vertex it is given (whether the UVs stay in range): give it only those the
    // indices name, not the rest of the list.
    ImDrawIdx lo = indices[0], hi = indices[0];
    for (int i = 1; i < count; ++i) lo = std::min(lo, indices[i]), hi = std::max(hi, indices[i]);
    if (lo > 0 || hi + 1 < vertices) {
        rebased_.resize(size_t(count));
        for (int i = 0; i < count; ++i) rebased_[size_t(i)] = ImDrawIdx(indices[i] - lo);
        base += lo;
        vertices = hi - lo + 1;
        indices = rebased_.data();
    }
    const char* raw = reinterpret_cast<const char*>(base);
    const float* xy = reinterpret_cast<const float*>(raw + offsetof(ImDrawVert, pos));
    const float* uv = reinterpret_cast<const float*>(raw + offsetof(ImDrawVert, uv));
    const SDL_Color* col = reinterpret_cast<const SDL_Color*>(raw + offsetof(ImDrawVert, col));
    SDL_RenderGeometryRaw(renderer_, texture, xy, int(sizeof(ImDrawVert)), col, int(sizeof(ImDrawVert)), uv,
                          int(sizeof(ImDrawVert)), vertices, indices, count, int(sizeof(ImDrawIdx)));
}

namespace {
// SDL's software renderer draws two triangles in a row that share two corners and make an upright
// one-coloured rectangle as a rectangle; one sampling only the atlas's white pixel becomes a blended
// fill. The same pairing, walked the same way (greedily, from the start of a call), finds them here.
// Returns whether triangles p and t form such a rectangle, with its top-left and bottom-right corners.
bool SoftwareRect(const ImDrawVert* v, const ImDrawIdx* p, const ImDrawIdx* t, int& a, int& b) {
    int shared = 0;
    for (int j = 0; j < 3; ++j) shared += p[j] == t[0] || p[j] == t[1] || p[j] == t[2];
    if (shared != 2) return false;
    const ImVec2 q0 = v[t[0]].pos, q1 = v[t[1]].pos, q2 = v[t[2]].pos;
    if (q0.x <= q1.x && q0.y <= q1.y) a = q0.x <= q2.x && q0.y <= q2.y ? t[0] : t[2];
    else a = q1.x <= q2.x && q1.y <= q2.y ? t[1] : t[2];
    if (q0.x >= q1.x && q0.y >= q1.y) b = q0.x >= q2.x && q0.y >= q2.y ? t[0] : t[2];
    else b = q1.x >= q2.x && q1.y >= q2.y ? t[1] : t[2];
    auto other = [&](const ImDrawIdx* tri) {
        for (int j = 0; j < 2; ++j)
            if (tri[j] != a && tri[j] != b) return int(tri[j]);
        return int(tri[2]);
    };
    const int c = other(t), c2 = other(p);
    const ImVec2 pa = v[a].pos, pb = v[b].pos;
    auto corner = [&](ImVec2 pc) { return (pa.x == pc.x && pb.y == pc.y) || (pa.y == pc.y && pb.x == pc.x); };
    if (!corner(v[c].pos) || !corner(v[c2].pos)) return false;
    const ImU32 col = v[a].col;
    return v[b].col == col && v[c].col == col && v[c2].col == col;
}
}  // namespace

// Opaque plain rectangles are filled without blending: the same pixels (blending at full alpha
// writes the colour as it is), at the cost of a copy instead of a blend per pixel. Everything
// else goes to SDL as it came, cut around those rectangles, which SDL pairs the same way.
void ImGuiSdlRenderer::SubmitWithOpaqueFills(SDL_Texture* texture, const ImDrawVert* base, int vertices,
                                             const ImDrawIdx* indices, int count) {
    const ImVec2 white = ImGui::GetIO().Fonts->TexUvWhitePixel;
    auto plainOpaque = [&](int k) {
        const ImDrawVert& v = base[k];
        return v.uv.x == white.x && v.uv.y == white.y && (v.col >> IM_COL32_A_SHIFT & 0xFF) == 0xFF;
    };
    int runStart = 0, prev = -1;
    for (int tri = 0; tri + 3 <= count; tri += 3) {
        if (prev < 0) {
            prev = tri;
            continue;
        }
        int a = 0, b = 0;
        if (!SoftwareRect(base, indices + prev, indices + tri, a, b)) {
            prev = tri;
            continue;
        }
        bool take = true;
        for (int j = 0; j < 3 && take; ++j) take = plainOpaque(indices[prev + j]) && plainOpaque(indices[tri + j]);
        if (take) {
            Submit(texture, base, vertices, indices + runStart, prev - runStart);
            const ImVec2 pa = base[a].pos, pb = base[b].pos;
            const SDL_FRect r{pa.x, pa.y, pb.x - pa.x, pb.y - pa.y};
            if (r.w != 0 && r.h != 0) {
                const ImU32 c = base[a].col;
                SDL_BlendMode mode;
                Uint8 r0, g0, b0, a0;
                SDL_GetRenderDrawBlendMode(renderer_, &mode);
                SDL_GetRenderDrawColor(renderer_, &r0, &g0, &b0, &a0);
                SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
                SDL_SetRenderDrawColor(renderer_, c >> IM_COL32_R_SHIFT & 0xFF, c >> IM_COL32_G_SHIFT & 0xFF,
                                       c >> IM_COL32_B_SHIFT & 0xFF, 0xFF);
                SDL_RenderFillRectF(renderer_, &r);
                SDL_SetRenderDrawBlendMode(renderer_, mode);
                SDL_SetRenderDrawColor(renderer_, r0, g0, b0, a0);
            }
            runStart = tri + 3;
        }
        prev = -1;
    }
    Submit(texture, base, vertices, indices + runStart, count - runStart);
}

void ImGuiSdlRenderer::StartList(ImDrawList& list, int width, int height) {
    list._ResetForNewFrame();
    list.Flags = ImDrawListFlags_AntiAliasedLines | ImDrawListFlags_AntiAliasedLinesUseTex |
                 ImDrawListFlags_AntiAliasedFill | ImDrawListFlags_AllowVtxOffset;
    list.PushTextureID(ImGui::GetIO().Fonts->TexID);
    list.PushClipRect({0, 0}, {float(width), float(height)});
}

void ImGuiSdlRenderer::RenderList(ImDrawList& list, int width, int height, const SDL_Rect* within) {
    list._PopUnusedDrawCmd();
    ImDrawList* lists[] = {&list};
    ImDrawData data;
    data.Valid = true;
    data.CmdLists = lists;
    data.CmdListsCount = 1;
    data.TotalVtxCount = list.VtxBuffer.Size;
    data.TotalIdxCount = list.IdxBuffer.Size;
    data.DisplayPos = {0, 0};
    data.DisplaySize = {float(width), float(height)};
    data.FramebufferScale = {1, 1};
    within_ = within;
    Render(&data);
    within_ = nullptr;
}

void ImGuiSdlRenderer::Render(ImDrawData* data) {
    if (!data || data->CmdListsCount == 0) return;
    float scaleX = data->FramebufferScale.x, scaleY = data->FramebufferScale.y;
    int fbW = int(data->DisplaySize.x * scaleX), fbH = int(data->DisplaySize.y * scaleY);
    if (fbW <= 0 || fbH <= 0) return;
    ImVec2 origin = data->DisplayPos;

    SDL_RendererInfo info;
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    // An offscreen picture drawn into at the top level is written by our own rasteriser: SDL's software
    // triangles cost about 70 instructions a pixel of their bounding box. Render targets (the blur,
    // the galaxy's pictures) and textures without known pixels still go through SDL, in order: its
    // queue is flushed before our next direct write.
    SDL_Surface* surface = software_ && !SDL_GetRenderTarget(renderer_) ? OffscreenTarget::SurfaceOf(renderer_) : nullptr;
    if (surface && (surface->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(surface))) surface = nullptr;
    const SoftRaster::Target target{surface ? static_cast<uint32_t*>(surface->pixels) : nullptr,
                                    surface ? surface->pitch / 4 : 0, surface ? surface->w : 0, surface ? surface->h : 0};
    jobs_.clear();
    bool queued = true;  // SDL may hold drawing not yet done (the sky's copy)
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
            if (within_ && !SDL_IntersectRect(&clip, within_, &clip)) continue;

            SDL_Texture* texture = static_cast<SDL_Texture*>(cmd.GetTexID());
            const ImDrawVert* base = vtx + cmd.VtxOffset;
            const int vertices = list->VtxBuffer.Size - int(cmd.VtxOffset);
            const ImDrawIdx* first = idx + cmd.IdxOffset;
            const SoftRaster::Texture* pixels = surface && texture ? SoftTexture(texture) : nullptr;
            if (pixels) {
                if (queued) SDL_RenderFlush(renderer_);
                queued = false;
                jobs_.push_back({base, first, int(cmd.ElemCount), pixels, {clip.x, clip.y, clip.x + clip.w, clip.y + clip.h}});
                continue;
            }
            DrawJobs(target);
            SDL_RenderSetClipRect(renderer_, &clip);
            queued = true;
            if (software_ && texture && texture == fontTexture_)
                SubmitWithOpaqueFills(texture, base, vertices, first, int(cmd.ElemCount));
            else
                Submit(texture, base, vertices, first, int(cmd.ElemCount));
        }
    }
    DrawJobs(target);
    SDL_RenderSetViewport(renderer_, &oldViewport);
    SDL_RenderSetClipRect(renderer_, oldClipOn ? &oldClip : nullptr);
}

// The picture in horizontal bands, taken one at a time by a few threads, every band drawing all the
// commands clipped to its rows: each pixel gets the same writes in the same order as from one thread,
// so the picture does not depend on the number of bands or threads. Bands are narrower than a
// thread's share, so a thread that finishes a light band (sky) takes another.
void ImGuiSdlRenderer::DrawJobs(const SoftRaster::Target& target) {
    if (jobs_.empty()) return;
    const int bands = std::clamp(target.height / 32, 1, kBands);
    const int threads = std::min(bands, kThreads);
    if (prepared_.size() < jobs_.size()) prepared_.resize(jobs_.size());
    for (size_t k = 0; k < jobs_.size(); ++k)
        SoftRaster::Prepare(jobs_[k].vertices, jobs_[k].indices, jobs_[k].count, prepared_[k]);
    std::atomic<int> next{0};
    auto work = [&] {
        SoftRaster raster(target);
        for (int b = next++; b < bands; b = next++) {
            const int top = target.height * b / bands, bottom = target.height * (b + 1) / bands;
            for (size_t k = 0; k < jobs_.size(); ++k) {
                const Job& j = jobs_[k];
                SoftRaster::Clip clip = j.clip;
                clip.y0 = std::max(clip.y0, top), clip.y1 = std::min(clip.y1, bottom);
                if (clip.y0 < clip.y1) raster.Draw(j.vertices, j.indices, prepared_[k], j.texture, clip);
            }
        }
    };
    std::vector<std::thread> helpers;
    try {
        for (int t = 1; t < threads; ++t) helpers.emplace_back(work);
    } catch (const std::system_error&) {
        // No thread to be had: the bands left are drawn here.
    }
    work();
    for (std::thread& t : helpers) t.join();
    jobs_.clear();
}

}  // namespace drift
