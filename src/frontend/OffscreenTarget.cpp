/*
 * Creates a software renderer over a memory surface and reads its pixels back as RGBA bytes, which
 * WritePng can turn into a file. Each finished target enters its renderer and surface in one
 * process-wide list guarded by a mutex. SurfaceOf searches that list, and the destructor takes the
 * entry out again before destroying either object.
 */
#include "frontend/OffscreenTarget.h"

#include <SDL.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <mutex>
#include <stdexcept>
#include <utility>
#include <vector>

namespace drift {

namespace {
std::mutex liveMutex;
std::vector<std::pair<SDL_Renderer*, SDL_Surface*>> live;
}  // namespace

SDL_Surface* OffscreenTarget::SurfaceOf(SDL_Renderer* renderer) {
    std::lock_guard lock(liveMutex);
    for (const auto& [r, s] : live)
        if (r == renderer) return s;
    return nullptr;
}

OffscreenTarget::OffscreenTarget(int width, int height) : width_(width), height_(height) {
    // ARGB8888: the layout SDL's software blitters and blenders have fast paths for (with ABGR8888 a
    // frame took half as long again); ReadRgba converts.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) throw std::runtime_error(std::string("offscreen surface: ") + SDL_GetError());
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        // A destructor does not run for an object whose constructor threw, so the surface has to
        // be freed by hand here.
        SDL_FreeSurface(surface_);
        throw std::runtime_error(std::string("software renderer: ") + SDL_GetError());
    }
    std::lock_guard lock(liveMutex);
    live.emplace_back(renderer_, surface_);
}

OffscreenTarget::~OffscreenTarget() {
    {
        // The entry goes first, so SurfaceOf cannot hand out a surface that is about to be freed.
        // A pointer it returned earlier is valid only as long as the target lives.
        std::lock_guard lock(liveMutex);
        live.erase(std::remove_if(live.begin(), live.end(), [&](const auto& e) { return e.first == renderer_; }),
                   live.end());
    }
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

std::vector<uint8_t> OffscreenTarget::ReadRgba() const {
    std::vector<uint8_t> px(size_t(width_) * size_t(height_) * 4);
    // ABGR8888 names a packed 32-bit value, so on a little-endian machine its bytes lie in memory
    // as R, G, B, A.
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, px.data(), width_ * 4) != 0)
        throw std::runtime_error(std::string("reading the picture back: ") + SDL_GetError());
    // The picture is opaque; the software surface may leave alpha at 0 where only colour was written.
    for (size_t i = 3; i < px.size(); i += 4) px[i] = 255;
    return px;
}

void WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
    if (rgba.size() < size_t(width) * size_t(height) * 4) throw std::runtime_error("too few pixels for " + path);
    if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4))
        throw std::runtime_error("could not write " + path);
}

}  // namespace drift
