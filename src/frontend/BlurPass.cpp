/*
 * Draws the field into a texture and shows it blurred. Begin picks one of three ways for the
 * frame: full size, quarter size, or reusing the last small picture; End finishes the way that was
 * picked. A successful Begin needs a matching End, or Drop for a reused frame, as either one
 * clears active_.
 */
#include "frontend/BlurPass.h"

#include <SDL.h>

#include <algorithm>

namespace drift {

namespace {
SDL_Texture* Target(SDL_Renderer* r, int w, int h) {
    // Small outputs would divide down to 0, so a side is at least 1.
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, std::max(w, 1), std::max(h, 1));
    if (t) SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}
}  // namespace

BlurPass::~BlurPass() { Release(); }

void BlurPass::Release() {
    for (SDL_Texture** t : {&field_, &quarter_, &eighth_})
        if (*t) {
            SDL_DestroyTexture(*t);
            *t = nullptr;
        }
    width_ = height_ = 0;
}

bool BlurPass::Ensure(int width, int height) {
    if (width == width_ && height == height_ && field_) return true;
    Release();
    field_ = Target(renderer_, width, height);
    quarter_ = Target(renderer_, width / 4, height / 4);
    eighth_ = Target(renderer_, width / 8, height / 8);
    if (!field_ || !quarter_ || !eighth_) {
        Release();
        return false;
    }
    width_ = width, height_ = height;
    // The new eighth_ has no picture in it yet, so it must not be reused.
    smallKept_ = false;
    return true;
}

bool BlurPass::Begin(int width, int height, float amount) {
    if (!SDL_RenderTargetSupported(renderer_) || !Ensure(width, height)) return false;
    previous_ = SDL_GetRenderTarget(renderer_);
    amount_ = std::clamp(amount, 0.0f, 1.0f);
    small_ = amount_ >= kWhole;
    smallKept_ = smallKept_ && small_;
    // With kSmallEvery 3, a drawn frame sets the counter to 0, the next two reach 1 and 2 and
    // reuse it, and the third reaches 3 and draws again.
    reuse_ = smallKept_ && ++sinceDrawn_ < kSmallEvery;
    if (reuse_) {
        active_ = true;
        return true;
    }
    sinceDrawn_ = 0;
    if (SDL_SetRenderTarget(renderer_, small_ ? quarter_ : field_) != 0) return false;
    // The field keeps its coordinates; the target's scale makes it a quarter of the size.
    if (small_) SDL_RenderSetScale(renderer_, float(std::max(width / 4, 1)) / float(width), float(std::max(height / 4, 1)) / float(height));
    active_ = true;
    return true;
}

void BlurPass::End() {
    if (!active_) return;
    active_ = false;
    if (reuse_) {
        // Blend mode and alpha are still those set by the last small frame, since a Begin below
        // kWhole drops smallKept_.
        SDL_RenderCopy(renderer_, eighth_, nullptr, nullptr);
        return;
    }
    if (!small_) {
        SDL_SetTextureBlendMode(field_, SDL_BLENDMODE_NONE);
        // Going down in two steps lets linear filtering take in more of the field's pixels than
        // one jump to an eighth would.
        SDL_SetRenderTarget(renderer_, quarter_);
        SDL_RenderCopy(renderer_, field_, nullptr, nullptr);
    }
    SDL_SetTextureBlendMode(quarter_, SDL_BLENDMODE_NONE);
    SDL_SetRenderTarget(renderer_, eighth_);  // a texture target starts at scale 1
    SDL_RenderCopy(renderer_, quarter_, nullptr, nullptr);
    SDL_SetRenderTarget(renderer_, previous_);
    if (small_) {
        SDL_SetTextureBlendMode(eighth_, SDL_BLENDMODE_NONE);
        // An earlier partly blurred frame may have left a lower alpha on this texture.
        SDL_SetTextureAlphaMod(eighth_, 255);
        SDL_RenderCopy(renderer_, eighth_, nullptr, nullptr);
        smallKept_ = true;
        return;
    }
    SDL_RenderCopy(renderer_, field_, nullptr, nullptr);
    SDL_SetTextureBlendMode(eighth_, SDL_BLENDMODE_BLEND);
    // An amount of 0.5 gives alpha 127, about half blurred copy over the sharp field.
    SDL_SetTextureAlphaMod(eighth_, Uint8(amount_ * 255));
    SDL_RenderCopy(renderer_, eighth_, nullptr, nullptr);
}

}  // namespace drift
