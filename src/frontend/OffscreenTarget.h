#pragma once
// A picture drawn without a window or a display: SDL's software renderer over a memory surface.
// Used for screenshots and for measuring drawing where there is no display.
#include <cstdint>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;

namespace drift {

class OffscreenTarget {
public:
    // Throws std::runtime_error with SDL's reason when the surface or renderer cannot be made.
    OffscreenTarget(int width, int height);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    SDL_Surface* surface() const { return surface_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // The drawn pixels, row by row from the top, 4 bytes each (R, G, B, A).
    std::vector<uint8_t> ReadRgba() const;
    // The memory picture behind a renderer made by a live OffscreenTarget (nullptr for any other), so
    // drawing code handed only the renderer can write into the picture itself.
    static SDL_Surface* SurfaceOf(SDL_Renderer* renderer);

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    int width_, height_;
};

// Writes RGBA pixels as a PNG. Throws std::runtime_error naming the file when it cannot be written.
void WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);

}  // namespace drift
