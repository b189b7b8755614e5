#pragma once
// A layer of the frame that rarely changes (the screens' canvases: the HUD stands still for seconds
// at a time) kept as a picture. Each frame's draw list is compared with the last one; while it is
// the same, the picture is put back (only over the tiles the layer touches) instead of drawing its
// thousands of triangles again, which on a GL without a GPU (llvmpipe) is most of a frame. A list
// that changes in a small part (the gold counter rolling) is drawn into the picture there alone
// (ListChange); one that changes more is drawn directly, and kept once it holds still for a frame.
// The picture holds premultiplied colour (SDL's blending into a clear target gives exactly that) and
// is put back with the premultiplied "over", so the result is the direct drawing's to within rounding.
// The software renderer has no custom blend modes: there the layer is always drawn directly.
#include <functional>
#include <initializer_list>
#include <vector>

#include <imgui.h>

#include "frontend/DrawListCopy.h"
#include "frontend/TileCover.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace drift {

class ImGuiSdlRenderer;

class CachedLayer {
public:
    // Over: the layer is blended over what lies below it. Opaque: it covers the whole output (the
    // sky), drawn from `under` (straight onto the target) and the list; put back without blending.
    enum class Kind { Over, Opaque };
    explicit CachedLayer(SDL_Renderer* renderer, Kind kind = Kind::Over);
    ~CachedLayer();
    CachedLayer(const CachedLayer&) = delete;
    CachedLayer& operator=(const CachedLayer&) = delete;

    // Draws the finished list over a width x height output onto the current target. It is kept only
    // when every texture it uses is one of `stable` (textures whose pixels never change).
    // `under` (Opaque only) must draw the same for the same output size.
    void Draw(ImDrawList& list, ImGuiSdlRenderer& backend, int width, int height,
              std::initializer_list<ImTextureID> stable, const std::function<void()>& under = {});
    // Whether Draw would put back the kept picture as it is (the list the same as the last one).
    bool Unchanged(ImDrawList& list, int width, int height, std::initializer_list<ImTextureID> stable) const;
    // Whether this renderer can keep a layer (render targets and the premultiplied blend).
    bool supported() const { return supported_; }
    // Times the picture was drawn anew, and frames put back from it.
    int redraws() const { return redraws_; }
    int reuses() const { return reuses_; }
    // Times a small change was drawn into the picture.
    int patches() const { return patches_; }
    // A change covering more of the output than this is drawn directly instead.
    static constexpr double kMostPatched = 0.25;

private:
    bool Keepable(const ImDrawList& list, int width, int height, std::initializer_list<ImTextureID> stable) const;
    bool Ensure(int width, int height);
    bool Redraw(ImDrawList& list, ImGuiSdlRenderer& backend, int width, int height, const std::function<void()>& under);
    bool Patch(ImDrawList& list, ImGuiSdlRenderer& backend, int width, int height);
    void Cover(const ImDrawList& list, int width, int height);
    void PutBack();
    SDL_Renderer* renderer_;
    Kind kind_;
    SDL_Texture* picture_ = nullptr;
    int width_ = 0, height_ = 0;
    bool supported_ = false;
    bool valid_ = false;  // the picture shows the list in last_
    DrawListCopy last_;
    int listW_ = 0, listH_ = 0;  // the output last_ was drawn over
    std::vector<TileRect> cover_;
    std::vector<float> xy_, uv_;
    std::vector<int> indices_;
    int redraws_ = 0, reuses_ = 0, patches_ = 0;
};

}  // namespace drift
