#pragma once
// Draws ImGui's indexed triangles straight into a 32-bit ARGB picture: colour modulation, nearest
// texture sampling in triangles, alpha blending (SDL's BLEND: colour over, alpha added), an integer
// clip rectangle. Pixels are sampled at their centres with the top-left rule, so triangles that share
// an edge cover each pixel of it once. Upright rectangles (ImGui's quads: fills, glyphs, images) are
// filled as rectangles with the same coverage; a stretched textured one is filtered bilinearly, as
// SDL stretches a linear texture. Spans are worked out per row, so a thin diagonal costs its pixels,
// not its bounding box.
#include <cstdint>
#include <vector>

#include <imgui.h>

namespace drift {

class SoftRaster {
public:
    struct Target {
        uint32_t* pixels = nullptr;
        int pitch = 0;  // in pixels
        int width = 0, height = 0;
    };
    struct Texture {
        const uint32_t* pixels = nullptr;  // 0xAARRGGBB (or 0xAABBGGRR with swapRedBlue)
        int pitch = 0;                     // in pixels
        int width = 0, height = 0;
        bool whiteOnly = false;  // every texel is white: only alpha is read
        bool swapRedBlue = false;
    };
    struct Clip {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // half-open
    };

    // A list's triangles sorted once into pieces (a triangle, or a quad drawn as a rectangle) and runs
    // of pieces with the rows they span, so a raster drawing a band of the picture passes over the
    // runs outside it. Made for one set of vertices and indices.
    struct Prepared {
        static constexpr size_t kChunk = 32;
        struct Chunk {
            uint32_t begin, end;  // pieces
            float y0, y1;
        };
        struct Piece {
            uint32_t first;  // first index << 1 | quad
            float y0, y1;
        };
        std::vector<Piece> pieces;
        std::vector<Chunk> chunks;
    };
    static void Prepare(const ImDrawVert* vertices, const ImDrawIdx* indices, int count, Prepared& out);

    explicit SoftRaster(Target target) : target_(target) {}

    // count indices (a multiple of three) into vertices; texture may be null (white).
    void Draw(const ImDrawVert* vertices, const ImDrawIdx* indices, int count, const Texture* texture, Clip clip);
    // The same for prepared indices: the same pixels.
    void Draw(const ImDrawVert* vertices, const ImDrawIdx* indices, const Prepared& prepared, const Texture* texture,
              Clip clip);

    // Blending of one pixel, exposed for tests: colour 0xAARRGGBB over dst.
    static uint32_t Over(uint32_t dst, uint32_t colour);

private:
    static bool IsQuad(const ImDrawVert* v, const ImDrawIdx* i);
    void Rectangle(const ImDrawVert* v, const ImDrawIdx* i, const Texture* texture, const Clip& clip);
    void Triangle(const ImDrawVert& a, const ImDrawVert& b, const ImDrawVert& c, const Texture* texture,
                  const Clip& clip);
    struct Column {
        int a, b, w;
    };
    Target target_;
    std::vector<Column> columns_;
};

}  // namespace drift
