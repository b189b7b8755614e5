#pragma once
// Draws Dear ImGui's draw data with SDL_Renderer (SDL_RenderGeometryRaw). The Debian ImGui build has
// no renderer backend for SDL_Renderer, so this is the project's own.
#include <cstdint>
#include <vector>

#include "frontend/SoftRaster.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;
struct ImDrawData;
struct ImDrawList;
struct ImDrawVert;

namespace drift {

class ImGuiSdlRenderer {
public:
    explicit ImGuiSdlRenderer(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~ImGuiSdlRenderer();
    ImGuiSdlRenderer(const ImGuiSdlRenderer&) = delete;
    ImGuiSdlRenderer& operator=(const ImGuiSdlRenderer&) = delete;

    // Readies a list for a width x height output the way the game draws: smooth textured lines (any
    // width from two triangles a segment) and smooth fills, the font atlas, a clip of the output.
    static void StartList(ImDrawList& list, int width, int height);
    // Builds the font atlas texture; call after the fonts are added, before the first frame.
    bool CreateFontTexture();
    void Render(ImDrawData* data);
    // One finished draw list over an output of width x height pixels (its unused last command dropped),
    // only inside `within` when given.
    void RenderList(ImDrawList& list, int width, int height, const SDL_Rect* within = nullptr);
    // Pixels of a texture the lists use (0xAARRGGBB rows, pitch in pixels; kept alive by the caller) for
    // drawing straight into an offscreen picture; lists that use an unknown texture go through SDL.
    void AddSoftTexture(SDL_Texture* texture, const uint32_t* pixels, int width, int height, int pitch, bool whiteOnly);

private:
    void Submit(SDL_Texture* texture, const ImDrawVert* base, int vertices, const unsigned short* indices, int count);
    void SubmitWithOpaqueFills(SDL_Texture* texture, const ImDrawVert* base, int vertices, const unsigned short* indices,
                               int count);
    const SoftRaster::Texture* SoftTexture(SDL_Texture* texture) const;
    struct Job {
        const ImDrawVert* vertices;
        const unsigned short* indices;
        int count;
        const SoftRaster::Texture* texture;
        SoftRaster::Clip clip;
    };
    void DrawJobs(const SoftRaster::Target& target);
    static constexpr int kBands = 16, kThreads = 4;
    std::vector<Job> jobs_;
    std::vector<SoftRaster::Prepared> prepared_;
    struct KnownTexture {
        SDL_Texture* texture;
        SoftRaster::Texture pixels;
    };
    SDL_Renderer* renderer_;
    const SDL_Rect* within_ = nullptr;
    bool software_ = false;
    std::vector<KnownTexture> softTextures_;
    std::vector<unsigned short> rebased_;
    SDL_Texture* fontTexture_ = nullptr;
};

}  // namespace drift
