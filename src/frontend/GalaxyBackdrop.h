#pragma once
// The galaxy's dust and core baked once into one picture that covers the whole spiral, drawn each
// frame as a single image: thousands of soft overlapping glows would otherwise be filled again
// every frame (a fifth of a second per frame with SDL's software renderer). The glows are soft,
// so a picture of about one pixel per world unit looks the same at every zoom of the galaxy view.
#include <cstdint>
#include <vector>

#include "platform/engine/Math.h"
#include "ui/GalaxyLayout.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace drift {

class GalaxyBackdrop {
public:
    static constexpr int kSize = 1024;

    struct Pixels {
        int size = 0;
        Vec2 min, max;                // the world rect covered, in the galaxy's own space
        std::vector<uint32_t> argb;   // rows from the top (max y) down
    };
    // The glows of the layout's dust and core, straight alpha, on a transparent ground.
    static Pixels Bake(const GalaxyLayout& layout, int size = kSize);

    GalaxyBackdrop() = default;
    ~GalaxyBackdrop();
    GalaxyBackdrop(const GalaxyBackdrop&) = delete;
    GalaxyBackdrop& operator=(const GalaxyBackdrop&) = delete;

    // The texture for the layout, baked on first use; nullptr when the renderer cannot make one.
    // key names the layout's content: a different key bakes again.
    SDL_Texture* For(SDL_Renderer* renderer, const GalaxyLayout& layout, uint64_t key);
    Vec2 min() const { return min_; }
    Vec2 max() const { return max_; }

private:
    void Release();
    SDL_Texture* texture_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    uint64_t key_ = 0;
    bool tried_ = false;
    Vec2 min_, max_;
};

}  // namespace drift
