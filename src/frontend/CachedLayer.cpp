/*
 * Keeps the picture of a draw list in a texture, so that an unchanged list is put back instead of
 * drawn again. Draw decides per frame: a list that cannot be kept is drawn directly, one equal to
 * the last is put back, a slightly changed one may be patched, and other changes are drawn
 * directly and remembered. last_, listW_ and listH_ describe the last list, and valid_ says that
 * picture_ shows it. Cover must run after the picture changes, since PutBack draws the mesh it
 * builds.
 */
#include "frontend/CachedLayer.h"

#include <SDL.h>

#include <algorithm>

#include "frontend/ImGuiSdlRenderer.h"
#include "frontend/ListChange.h"

namespace drift {

namespace {
// Ordinary blending into a cleared picture leaves colours already multiplied by alpha, so they
// must not be multiplied again. White at alpha 0.5 is stored as 0.5 and shows as 0.5 over black,
// not 0.25.
SDL_BlendMode Premultiplied() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// The whole target for the scope: no viewport, no clip; the caller's come back after.
class WholeTarget {
public:
    // Whether clipping was on is kept apart from the rectangle, because "no clip" is restored with
    // a null pointer, not with an empty rectangle.
    explicit WholeTarget(SDL_Renderer* r) : r_(r), clipped_(SDL_RenderIsClipEnabled(r)) {
        SDL_RenderGetViewport(r_, &viewport_);
        SDL_RenderGetClipRect(r_, &clip_);
        SDL_RenderSetViewport(r_, nullptr);
        SDL_RenderSetClipRect(r_, nullptr);
    }
    ~WholeTarget() {
        SDL_RenderSetViewport(r_, &viewport_);
        SDL_RenderSetClipRect(r_, clipped_ ? &clip_ : nullptr);
    }
    WholeTarget(const WholeTarget&) = delete;
    WholeTarget& operator=(const WholeTarget&) = delete;

private:
    SDL_Renderer* r_;
    SDL_bool clipped_;
    SDL_Rect viewport_{}, clip_{};
};

// Drawing into the picture for the scope; then the caller's target again, with its scale (a texture
// target's own scale, as the blur's small field has, is lost by switching) and its draw colour.
class IntoPicture {
public:
    IntoPicture(SDL_Renderer* r, SDL_Texture* picture) : r_(r), previous_(SDL_GetRenderTarget(r)) {
        // Scale and colour have to be read before the switch, while the caller's target is still
        // current.
        SDL_RenderGetScale(r_, &scaleX_, &scaleY_);
        SDL_GetRenderDrawColor(r_, &colour_[0], &colour_[1], &colour_[2], &colour_[3]);
        ok_ = SDL_SetRenderTarget(r_, picture) == 0;
    }
    ~IntoPicture() {
        SDL_SetRenderDrawColor(r_, colour_[0], colour_[1], colour_[2], colour_[3]);
        // After a failed switch the caller's target is still set, so there is nothing to go back
        // to.
        if (!ok_) return;
        SDL_SetRenderTarget(r_, previous_);
        if (previous_) SDL_RenderSetScale(r_, scaleX_, scaleY_);
    }
    IntoPicture(const IntoPicture&) = delete;
    IntoPicture& operator=(const IntoPicture&) = delete;
    bool ok() const { return ok_; }

private:
    SDL_Renderer* r_;
    SDL_Texture* previous_;
    float scaleX_ = 1, scaleY_ = 1;
    Uint8 colour_[4] = {};
    bool ok_ = false;
};
}  // namespace

CachedLayer::CachedLayer(SDL_Renderer* renderer, Kind kind) : renderer_(renderer), kind_(kind) {
    SDL_RendererInfo info;
    supported_ = renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 && !(info.flags & SDL_RENDERER_SOFTWARE) &&
                 SDL_RenderTargetSupported(renderer_);
}

CachedLayer::~CachedLayer() {
    if (picture_) SDL_DestroyTexture(picture_);
}

// After a failed creation picture_ is null, so the next call tries again. If the blend or scale
// mode is refused, supported_ goes false and Keepable then turns lists away.
bool CachedLayer::Ensure(int width, int height) {
    if (picture_ && width == width_ && height == height_) return true;
    if (picture_) SDL_DestroyTexture(picture_);
    picture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    width_ = width, height_ = height;
    if (!picture_) return false;
    // Put back one texel to one pixel: nearest is exact and the cheapest fetch.
    const SDL_BlendMode mode = kind_ == Kind::Opaque ? SDL_BLENDMODE_NONE : Premultiplied();
    if (SDL_SetTextureBlendMode(picture_, mode) != 0 || SDL_SetTextureScaleMode(picture_, SDL_ScaleModeNearest) != 0) {
        SDL_DestroyTexture(picture_);
        picture_ = nullptr;
        supported_ = false;  // this renderer cannot blend premultiplied pictures
        return false;
    }
    return true;
}

bool CachedLayer::Redraw(ImDrawList& list, ImGuiSdlRenderer& backend, int width, int height,
                         const std::function<void()>& under) {
    if (!Ensure(width, height)) return false;
    {
        // The inner scope ends before Cover, which gives the caller its target back. On failure
        // nothing has been drawn for the caller, who must draw directly.
        IntoPicture into(renderer_, picture_);
        if (!into.ok()) return false;
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderClear(renderer_);
        if (under) under();
        backend.RenderList(list, width, height);
    }
    Cover(list, width, height);
    ++redraws_;
    return true;
}

// Brings the picture up to date by repainting just the areas where the new list differs from
// last_, so last_ must still hold the old list here. Returns false when the areas cannot be told
// or exceed the kMostPatched share of the output. With no differing area the picture stays as it
// is and only the cover is rebuilt.
bool CachedLayer::Patch(ImDrawList& list, ImGuiSdlRenderer& backend, int width, int height) {
    const auto areas = ListChange::Between(last_, list, width, height);
    if (!areas) return false;
    long changed = 0;
    for (const TileRect& a : *areas) changed += long(a.w) * long(a.h);
    if (double(changed) > kMostPatched * double(width) * double(height)) return false;
    if (!areas->empty()) {
        IntoPicture into(renderer_, picture_);
        if (!into.ok()) return false;
        SDL_BlendMode mode;
        SDL_GetRenderDrawBlendMode(renderer_, &mode);
        for (const TileRect& t : *areas) {
            const SDL_Rect area{t.x, t.y, t.w, t.h};
            {
                // Cleared as the whole picture is before a redraw, then the list drawn there alone.
                WholeTarget whole(renderer_);
                // With blending on, a fully transparent fill could leave the old pixels in place;
                // without it they are overwritten.
                SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
                SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
                SDL_RenderFillRect(renderer_, &area);
                SDL_SetRenderDrawBlendMode(renderer_, mode);
            }
            backend.RenderList(list, width, height, &area);
        }
    }
    Cover(list, width, height);
    ++patches_;
    return true;
}

void CachedLayer::Cover(const ImDrawList& list, int width, int height) {
    cover_ = kind_ == Kind::Opaque ? std::vector<TileRect>{{0, 0, width, height}} : TileCover::Of(list, width, height);
    xy_.clear(), uv_.clear(), indices_.clear();
    for (const TileRect& t : cover_) {
        // Two floats make a corner, so the second tile starts at corner 4 and its triangles are 4,
        // 5, 6 and 4, 6, 7.
        const int base = int(xy_.size() / 2);
        const float x0 = float(t.x), y0 = float(t.y), x1 = float(t.x + t.w), y1 = float(t.y + t.h);
        for (auto [x, y] : {std::pair{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}) {
            xy_.insert(xy_.end(), {x, y});
            uv_.insert(uv_.end(), {x / float(width), y / float(height)});
        }
        indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
}

void CachedLayer::PutBack() {
    // A list that covers no tiles has nothing to put back.
    if (indices_.empty()) return;
    // The mesh is in output pixels, so a viewport left set would shift it.
    WholeTarget whole(renderer_);
    const SDL_Color white{255, 255, 255, 255};
    std::vector<SDL_Color> colours(xy_.size() / 2, white);
    SDL_RenderGeometryRaw(renderer_, picture_, xy_.data(), 2 * int(sizeof(float)), colours.data(), int(sizeof(SDL_Color)),
                          uv_.data(), 2 * int(sizeof(float)), int(xy_.size() / 2), indices_.data(), int(indices_.size()),
                          int(sizeof(int)));
    ++reuses_;
}

// Comparing lists sees a texture's id, not its content, so a command may only use textures the
// caller names as stable. Callbacks are refused as well. A list without commands passes.
bool CachedLayer::Keepable(const ImDrawList& list, int width, int height, std::initializer_list<ImTextureID> stable) const {
    return supported_ && width > 0 && height > 0 &&
           std::all_of(list.CmdBuffer.begin(), list.CmdBuffer.end(), [&](const ImDrawCmd& c) {
               return !c.UserCallback && std::find(stable.begin(), stable.end(), c.GetTexID()) != stable.end();
           });
}

bool CachedLayer::Unchanged(ImDrawList& list, int width, int height, std::initializer_list<ImTextureID> stable) const {
    // Draw trims the list in the same way before comparing, so both judge the same commands.
    list._PopUnusedDrawCmd();
    return valid_ && width == listW_ && height == listH_ && Keepable(list, width, height, stable) && last_.Same(list);
}

void CachedLayer::Draw(ImDrawList& list, ImGuiSdlRenderer& backend, int width, int height,
                       std::initializer_list<ImTextureID> stable, const std::function<void()>& under) {
    const auto direct = [&] {
        if (under) under();
        backend.RenderList(list, width, height);
    };
    list._PopUnusedDrawCmd();
    if (!Keepable(list, width, height, stable)) {
        // Forgetting the list and its size makes the next keepable list count as new.
        last_.Clear();
        listW_ = listH_ = 0;
        valid_ = false;
        direct();
        return;
    }
    const bool sameOutput = width == listW_ && height == listH_;
    if (sameOutput && last_.Same(list)) {
        // A list is drawn directly when first seen, rendered into the picture when it comes a
        // second time, and from the third time just put back.
        if (!valid_) valid_ = Redraw(list, backend, width, height, under);
        if (!valid_) {
            direct();
            return;
        }
        PutBack();
        return;
    }
    if (valid_ && sameOutput && kind_ == Kind::Over && Patch(list, backend, width, height)) {
        // Taken only after Patch, which compares against the old list; valid_ stays true, so the
        // next change can be patched too.
        last_.Take(list);
        PutBack();
        return;
    }
    // Changing more: drawn directly until it holds still.
    last_.Take(list);
    listW_ = width, listH_ = height;
    valid_ = false;
    direct();
}

}  // namespace drift
