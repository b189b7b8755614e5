/*
 * Redirects drawing into textures and then combines them on the target that was set before. Each
 * camera has a picture that is kept and reused, and the main frame has a texture of its own. One
 * redirection can be open at a time: a successful begin sets active_ and saves the old target, and
 * the matching end restores it. EndFrame copies the frame, adds the ghosts and fades the chosen
 * picture in on top.
 */
#include "frontend/GalaxyZoomPass.h"

#include <SDL.h>

#include <algorithm>

namespace drift {

namespace {
constexpr int kGhosts = 1;
constexpr float kGhostSpread = 0.06f;  // how much larger and smaller the ghosts are at full rush
constexpr float kGhostAlpha = 0.28f;
}  // namespace

GalaxyZoomPass::~GalaxyZoomPass() {
    for (Picture& p : pictures_)
        if (p.texture) SDL_DestroyTexture(p.texture);
    if (frame_) SDL_DestroyTexture(frame_);
}

// A parabola that is 0 at both ends and 1 halfway; an amount of 0.25 gives 0.75.
float GalaxyZoomPass::Rush(float amount) {
    float a = std::clamp(amount, 0.0f, 1.0f);
    return 4 * a * (1 - a);
}

SDL_Texture* GalaxyZoomPass::Target(int width, int height) const {
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, std::max(width, 1),
                                       std::max(height, 1));
    if (t) SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

uint64_t GalaxyZoomPass::BeginPicture(const Camera* camera, int width, int height) {
    if (active_ || !SDL_RenderTargetSupported(renderer_)) return 0;
    auto it = std::find_if(pictures_.begin(), pictures_.end(), [&](const Picture& p) { return p.camera == camera; });
    // Entries are only ever appended, so a camera keeps its number, and remaking the texture for a
    // new size does not change it.
    if (it == pictures_.end()) it = pictures_.insert(pictures_.end(), Picture{camera, nullptr, 0, 0});
    if (!it->texture || it->width != width || it->height != height) {
        if (it->texture) SDL_DestroyTexture(it->texture);
        it->texture = Target(width, height);
        it->width = width, it->height = height;
    }
    if (!it->texture) return 0;
    previous_ = SDL_GetRenderTarget(renderer_);
    // On failure active_ stays false, so a stray EndPicture does nothing.
    if (SDL_SetRenderTarget(renderer_, it->texture) != 0) return 0;
    active_ = true;
    // Index plus one, which leaves 0 free to mean no picture.
    return uint64_t(it - pictures_.begin()) + 1;
}

void GalaxyZoomPass::EndPicture() {
    if (!active_) return;
    active_ = false;
    SDL_SetRenderTarget(renderer_, previous_);
}

SDL_Texture* GalaxyZoomPass::Image(uint64_t id) const {
    if (id == 0 || id > pictures_.size()) return nullptr;
    return pictures_[size_t(id - 1)].texture;
}

bool GalaxyZoomPass::BeginFrame(int width, int height) {
    if (active_ || !SDL_RenderTargetSupported(renderer_)) return false;
    if (!frame_ || frameW_ != width || frameH_ != height) {
        if (frame_) SDL_DestroyTexture(frame_);
        frame_ = Target(width, height);
        frameW_ = width, frameH_ = height;
    }
    if (!frame_) return false;
    previous_ = SDL_GetRenderTarget(renderer_);
    if (SDL_SetRenderTarget(renderer_, frame_) != 0) return false;
    active_ = true;
    return true;
}

void GalaxyZoomPass::EndFrame(float amount, uint64_t image) {
    if (!active_) return;
    active_ = false;
    // Comes before the copies, because a texture cannot be drawn from while it is the target.
    SDL_SetRenderTarget(renderer_, previous_);
    // Blend mode and alpha stay on the texture between calls, so both are set anew; without
    // blending the frame replaces what is there.
    SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
    SDL_SetTextureAlphaMod(frame_, 255);
    SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);

    // The zoom ghosts: the frame a little larger and smaller about the centre, faint.
    const float rush = Rush(amount);
    if (rush > 0.02f) {
        SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_BLEND);
        SDL_SetTextureAlphaMod(frame_, Uint8(std::clamp(kGhostAlpha * rush, 0.0f, 1.0f) * 255));
        for (int k = 1; k <= kGhosts; ++k)
            for (float sign : {1.0f, -1.0f}) {
                // At full rush s is 1.06 and 0.94: a frame 1000 wide is drawn from -30 at width
                // 1060, then from 30 at width 940, each at alpha 71.
                float s = 1 + sign * kGhostSpread * float(k) * rush;
                SDL_FRect dst{frameW_ * (1 - s) / 2, frameH_ * (1 - s) / 2, frameW_ * s, frameH_ * s};
                SDL_RenderCopyF(renderer_, frame_, nullptr, &dst);
            }
        SDL_SetTextureAlphaMod(frame_, 255);
    }

    SDL_Texture* picture = Image(image);
    if (!picture) return;
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
    // The amount is the picture's opacity, so 0.25 gives 64 and 1 hides the main frame wherever
    // the picture is opaque.
    SDL_SetTextureAlphaMod(picture, Uint8(std::clamp(amount, 0.0f, 1.0f) * 255 + 0.5f));
    SDL_RenderCopy(renderer_, picture, nullptr, nullptr);
}

}  // namespace drift
