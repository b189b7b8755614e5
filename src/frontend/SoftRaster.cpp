#include "frontend/SoftRaster.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace drift {

namespace {

constexpr int kSub = 256;  // sub-pixel steps of a fixed-point coordinate
constexpr int kHalf = kSub / 2;

#define DRIFT_INLINE inline __attribute__((always_inline))

// floor(a / b) for b > 0: a quotient through the reciprocal, put right by comparisons (on the image its
// error is far below one: a step at most) instead of a 64-bit division.
DRIFT_INLINE int64_t FloorDiv(int64_t a, int64_t b, double inverse) {
    int64_t q = int64_t(double(a) * inverse);
    while (q * b > a) --q;
    while ((q + 1) * b <= a) ++q;
    return q;
}

DRIFT_INLINE int64_t Fixed(float v) {
    const float t = std::clamp(v, -1.0e6f, 1.0e6f) * float(kSub) + 0.5f;
    const int64_t i = int64_t(t);
    return i - (float(i) > t);  // floor
}

// a * b / 255, rounded, for bytes.
DRIFT_INLINE uint32_t Mul255(uint32_t a, uint32_t b) {
    const uint32_t t = a * b + 128;
    return (t + (t >> 8)) >> 8;
}

// ImGui's packed colour (R in the low byte) as 0xAARRGGBB.
DRIFT_INLINE uint32_t Argb(ImU32 c) { return (c & 0xFF00FF00u) | ((c & 0xFFu) << 16) | ((c >> 16) & 0xFFu); }

// dst moved towards src (its alpha byte taken as 255) by a / 255 in all four channels: SDL's BLEND,
// colour src*a + dst*(1-a) and alpha a + dst*(1-a). Two channels at a time, each divided by 255 rounded.
DRIFT_INLINE uint32_t Lerp(uint32_t dst, uint32_t src, uint32_t a) {
    const uint32_t inv = 255 - a;
    uint32_t rb = (src & 0xFF00FFu) * a + (dst & 0xFF00FFu) * inv;
    uint32_t ag = (((src >> 8) & 0xFF00FFu) | 0xFF0000u) * a + ((dst >> 8) & 0xFF00FFu) * inv;
    rb = ((rb + 0x800080u + ((rb >> 8) & 0xFF00FFu)) >> 8) & 0xFF00FFu;
    ag = (ag + 0x800080u + ((ag >> 8) & 0xFF00FFu)) & 0xFF00FF00u;
    return rb | ag;
}

DRIFT_INLINE void Put(uint32_t& dst, uint32_t argb) {
    const uint32_t a = argb >> 24;
    if (a == 0) return;
    dst = a == 255 ? argb : Lerp(dst, argb, a);
}

void FillSpan(uint32_t* p, int n, uint32_t argb) {
    const uint32_t a = argb >> 24;
    if (a == 0 || n <= 0) return;
    if (a == 255) {
        std::fill(p, p + n, argb);
        return;
    }
    const uint32_t inv = 255 - a;
    int i = 0;
#if defined(__SSE2__)
    // Four pixels at a time in 16-bit lanes, the same sums and rounding as below.
    const __m128i zero = _mm_setzero_si128(), inv16 = _mm_set1_epi16(short(inv)), half = _mm_set1_epi16(128);
    const __m128i src = _mm_mullo_epi16(_mm_unpacklo_epi8(_mm_set1_epi32(int(argb | 0xFF000000u)), zero),
                                        _mm_set1_epi16(short(a)));
    auto blend = [&](__m128i d) {
        const __m128i x = _mm_add_epi16(_mm_mullo_epi16(d, inv16), src);
        return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, half), _mm_srli_epi16(x, 8)), 8);
    };
    for (; i + 4 <= n; i += 4) {
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        const __m128i lo = blend(_mm_unpacklo_epi8(d, zero)), hi = blend(_mm_unpackhi_epi8(d, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i), _mm_packus_epi16(lo, hi));
    }
#endif
    const uint32_t rb0 = (argb & 0xFF00FFu) * a, ag0 = (((argb >> 8) & 0xFFu) | 0xFF0000u) * a;
    for (; i < n; ++i) {
        const uint32_t d = p[i];
        uint32_t rb = rb0 + (d & 0xFF00FFu) * inv, ag = ag0 + ((d >> 8) & 0xFF00FFu) * inv;
        rb = ((rb + 0x800080u + ((rb >> 8) & 0xFF00FFu)) >> 8) & 0xFF00FFu;
        ag = (ag + 0x800080u + ((ag >> 8) & 0xFF00FFu)) & 0xFF00FF00u;
        p[i] = rb | ag;
    }
}

DRIFT_INLINE uint32_t Texel(const SoftRaster::Texture& t, int x, int y) {
    const uint32_t c = t.pixels[size_t(y) * size_t(t.pitch) + size_t(x)];
    if (!t.swapRedBlue) return c;
    return (c & 0xFF00FF00u) | ((c & 0xFFu) << 16) | ((c >> 16) & 0xFFu);
}

// A texel (0xAARRGGBB) times a colour (0xAARRGGBB).
DRIFT_INLINE uint32_t Modulate(uint32_t texel, uint32_t colour, bool whiteOnly) {
    const uint32_t a = Mul255(texel >> 24, colour >> 24);
    if (whiteOnly) return (a << 24) | (colour & 0xFFFFFFu);
    return (a << 24) | (Mul255((texel >> 16) & 0xFF, (colour >> 16) & 0xFF) << 16) |
           (Mul255((texel >> 8) & 0xFF, (colour >> 8) & 0xFF) << 8) | Mul255(texel & 0xFF, colour & 0xFF);
}

// The texel nearest to texture coordinate u (0..1 over size texels).
DRIFT_INLINE int Nearest(float u, int size) { return std::min(int(std::max(u * float(size), 0.0f)), size - 1); }

uint32_t Sample(const SoftRaster::Texture* t, ImVec2 uv) {
    if (!t) return 0xFFFFFFFFu;
    return Texel(*t, Nearest(uv.x, t->width), Nearest(uv.y, t->height));
}

// Four texels filtered by weights wu, wv (0..256) between them.
DRIFT_INLINE uint32_t BilinearTap(uint32_t c00, uint32_t c10, uint32_t c01, uint32_t c11, int wu, int wv, bool whiteOnly, bool swap) {
    uint32_t out = 0;
    for (int shift = whiteOnly ? 24 : 0; shift < 32; shift += 8) {
        const int a = int(c00 >> shift & 0xFF), b = int(c10 >> shift & 0xFF);
        const int c = int(c01 >> shift & 0xFF), d = int(c11 >> shift & 0xFF);
        const int top = a * 256 + (b - a) * wu, bottom = c * 256 + (d - c) * wu;
        out |= uint32_t((top * 256 + (bottom - top) * wv + (1 << 15)) >> 16) << shift;
    }
    if (whiteOnly) return out | 0xFFFFFFu;
    return swap ? (out & 0xFF00FF00u) | ((out & 0xFFu) << 16) | ((out >> 16) & 0xFFu) : out;
}

// Pixel columns (or rows) whose centres lie in [lo, hi) of fixed-point coordinates.
DRIFT_INLINE int FirstCentre(int64_t lo) { return int(-((kHalf - lo) >> 8)); }

// An attribute's plane over the triangle: value at pixel (x, y) is at + dx * x + dy * y.
struct Plane {
    float at, dx, dy;  // left unset: set up only for the attributes that vary
    float At(float x, float y) const { return at + dx * x + dy * y; }
};

}  // namespace

uint32_t SoftRaster::Over(uint32_t dst, uint32_t colour) {
    Put(dst, colour);
    return dst;
}

void SoftRaster::Draw(const ImDrawVert* vertices, const ImDrawIdx* indices, int count, const Texture* texture,
                      Clip clip) {
    clip.x0 = std::max(clip.x0, 0), clip.y0 = std::max(clip.y0, 0);
    clip.x1 = std::min(clip.x1, target_.width), clip.y1 = std::min(clip.y1, target_.height);
    if (clip.x0 >= clip.x1 || clip.y0 >= clip.y1) return;
    for (int i = 0; i + 3 <= count;) {
        if (i + 6 <= count && IsQuad(vertices, indices + i)) {
            Rectangle(vertices, indices + i, texture, clip);
            i += 6;
            continue;
        }
        Triangle(vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]], texture, clip);
        i += 3;
    }
}

void SoftRaster::Prepare(const ImDrawVert* v, const ImDrawIdx* indices, int count, Prepared& out) {
    out.pieces.clear();
    out.chunks.clear();
    Prepared::Chunk chunk{0, 0, 1e30f, -1e30f};
    for (int i = 0; i + 3 <= count;) {
        const bool quad = i + 6 <= count && IsQuad(v, indices + i);
        Prepared::Piece piece{uint32_t(i) << 1 | uint32_t(quad), 1e30f, -1e30f};
        for (int k : {0, 1, 2, 5}) {
            if (k == 5 && !quad) break;
            const float y = v[indices[i + k]].pos.y;
            piece.y0 = std::min(piece.y0, y), piece.y1 = std::max(piece.y1, y);
        }
        out.pieces.push_back(piece);
        chunk.y0 = std::min(chunk.y0, piece.y0), chunk.y1 = std::max(chunk.y1, piece.y1);
        i += quad ? 6 : 3;
        if (out.pieces.size() - chunk.begin == Prepared::kChunk) {
            chunk.end = uint32_t(out.pieces.size());
            out.chunks.push_back(chunk);
            chunk = {chunk.end, chunk.end, 1e30f, -1e30f};
        }
    }
    if (out.pieces.size() > chunk.begin) {
        chunk.end = uint32_t(out.pieces.size());
        out.chunks.push_back(chunk);
    }
}

void SoftRaster::Draw(const ImDrawVert* vertices, const ImDrawIdx* indices, const Prepared& prepared,
                      const Texture* texture, Clip clip) {
    clip.x0 = std::max(clip.x0, 0), clip.y0 = std::max(clip.y0, 0);
    clip.x1 = std::min(clip.x1, target_.width), clip.y1 = std::min(clip.y1, target_.height);
    if (clip.x0 >= clip.x1 || clip.y0 >= clip.y1) return;
    // A chunk whose pieces all lie above or below the clip's rows is passed over (a pixel row's centre
    // is half a pixel in: one pixel of margin each way is more than enough).
    const float top = float(clip.y0) - 1, bottom = float(clip.y1) + 1;
    for (const Prepared::Chunk& c : prepared.chunks) {
        if (c.y1 < top || c.y0 > bottom) continue;
        for (uint32_t p = c.begin; p < c.end; ++p) {
            const Prepared::Piece& piece = prepared.pieces[p];
            if (piece.y1 < top || piece.y0 > bottom) continue;
            const ImDrawIdx* i = indices + (piece.first >> 1);
            if (piece.first & 1) Rectangle(vertices, i, texture, clip);
            else Triangle(vertices[i[0]], vertices[i[1]], vertices[i[2]], texture, clip);
        }
    }
}

// ImGui's quads: corners 0 1 2 3 clockwise from the first, triangles (0 1 2) (0 2 3), upright, one
// colour, texture coordinates along the axes.
bool SoftRaster::IsQuad(const ImDrawVert* v, const ImDrawIdx* i) {
    if (i[3] != i[0] || i[4] != i[2]) return false;
    const ImDrawVert &p0 = v[i[0]], &p1 = v[i[1]], &p2 = v[i[2]], &p3 = v[i[5]];
    if (p0.pos.y != p1.pos.y || p1.pos.x != p2.pos.x || p2.pos.y != p3.pos.y || p3.pos.x != p0.pos.x) return false;
    if (p0.uv.y != p1.uv.y || p1.uv.x != p2.uv.x || p2.uv.y != p3.uv.y || p3.uv.x != p0.uv.x) return false;
    return p0.col == p1.col && p0.col == p2.col && p0.col == p3.col;
}

void SoftRaster::Rectangle(const ImDrawVert* v, const ImDrawIdx* i, const Texture* texture, const Clip& clip) {
    const ImDrawVert &p0 = v[i[0]], &p1 = v[i[1]], &p3 = v[i[5]];
    const float xa = p0.pos.x, xb = p1.pos.x, ya = p0.pos.y, yb = p3.pos.y;
    if (xa == xb || ya == yb) return;  // covers nothing
    const int x0 = std::max(clip.x0, FirstCentre(Fixed(std::min(xa, xb))));
    const int x1 = std::min(clip.x1, FirstCentre(Fixed(std::max(xa, xb))));
    const int y0 = std::max(clip.y0, FirstCentre(Fixed(std::min(ya, yb))));
    const int y1 = std::min(clip.y1, FirstCentre(Fixed(std::max(ya, yb))));
    if (x0 >= x1 || y0 >= y1) return;
    const uint32_t colour = Argb(p0.col);
    uint32_t* row = target_.pixels + size_t(y0) * size_t(target_.pitch);
    const int n = x1 - x0;
    const bool flat = !texture || (p0.uv.x == p1.uv.x && p0.uv.y == p3.uv.y);
    if (flat) {
        const uint32_t c = Modulate(Sample(texture, p0.uv), colour, texture && texture->whiteOnly);
        if (c >> 24 == 0) return;
        for (int y = y0; y < y1; ++y, row += target_.pitch) FillSpan(row + x0, n, c);
        return;
    }
    // Texel coordinates at the first pixel's centre, and their steps a pixel.
    const float su = (p1.uv.x - p0.uv.x) * float(texture->width) / (xb - xa);
    const float sv = (p3.uv.y - p0.uv.y) * float(texture->height) / (yb - ya);
    const float tu = p0.uv.x * float(texture->width) + (float(x0) + 0.5f - xa) * su;
    const float tv = p0.uv.y * float(texture->height) + (float(y0) + 0.5f - ya) * sv;
    const bool white = texture->whiteOnly;
    if (std::fabs(su - 1) < 1e-3f && std::fabs(sv - 1) < 1e-3f) {
        // One texel a pixel (glyphs at their baked size): a copy from the nearest texel.
        const int tx = int(std::floor(tu)), ty = int(std::floor(tv));
        if (tx >= 0 && ty >= 0 && tx + n <= texture->width && ty + (y1 - y0) <= texture->height) {
            const uint32_t* src = texture->pixels + size_t(ty) * size_t(texture->pitch) + size_t(tx);
            for (int y = y0; y < y1; ++y, row += target_.pitch, src += texture->pitch)
                for (int k = 0; k < n; ++k) {
                    const uint32_t t = texture->swapRedBlue ? Texel(*texture, tx + k, ty + (y - y0)) : src[k];
                    Put(row[x0 + k], Modulate(t, colour, white));
                }
            return;
        }
    }
    // Stretched: each column's two texels and weight worked out once, then row by row.
    struct Tap {
        int a, b, w;
    };
    auto tap = [](float t, int size) {
        const float f = std::floor(t);
        const int i = int(f);
        return Tap{std::clamp(i, 0, size - 1), std::clamp(i + 1, 0, size - 1), int((t - f) * 256.0f)};
    };
    columns_.resize(size_t(n));
    for (int k = 0; k < n; ++k) {
        const Tap t = tap(tu + float(k) * su - 0.5f, texture->width);
        columns_[size_t(k)] = {t.a, t.b, t.w};
    }
    for (int y = y0; y < y1; ++y, row += target_.pitch) {
        const Tap r = tap(tv + float(y - y0) * sv - 0.5f, texture->height);
        const uint32_t* top = texture->pixels + size_t(r.a) * size_t(texture->pitch);
        const uint32_t* bottom = texture->pixels + size_t(r.b) * size_t(texture->pitch);
        for (int k = 0; k < n; ++k) {
            const auto& col = columns_[size_t(k)];
            const uint32_t t = BilinearTap(top[col.a], top[col.b], bottom[col.a], bottom[col.b], col.w, r.w, white,
                                           texture->swapRedBlue);
            Put(row[x0 + k], Modulate(t, colour, white));
        }
    }
    return;
}

namespace {

// One edge's bound on a row's span, stepped exactly from row to row: the pixel centres X with
// A*X >= R(y), R falling by 256*B a row, kept as a quotient and remainder of R by A.
struct EdgeWalk {
    int64_t A, q, r, dq, dr, R, dR;  // set by Start (q to dr only where A is not 0)
    void Start(int64_t a, int64_t R0, int64_t d) {
        A = a, R = R0, dR = d;
        if (A > 0) {
            const double inverse = 1.0 / double(A);
            q = -FloorDiv(-R0, A, inverse), r = q * A - R0;  // R = q*A - r, 0 <= r < A
            dq = FloorDiv(d, A, inverse), dr = d - dq * A;
        } else if (A < 0) {
            const int64_t n = -A;
            const double inverse = 1.0 / double(n);
            q = FloorDiv(-R0, n, inverse), r = -R0 - q * n;  // -R = q*n + r, 0 <= r < n
            dq = FloorDiv(-d, n, inverse), dr = -d - dq * n;
        }
    }
    void Next() {
        if (A > 0) {
            q += dq, r -= dr;
            if (r < 0) r += A, q += 1;
        } else if (A < 0) {
            q += dq, r += dr;
            if (r >= -A) r += A, q += 1;
        } else {
            R += dR;
        }
    }
    // Narrows [lo, hi) of pixel columns to this edge's side.
    void Clamp(int& lo, int& hi) const {
        if (A > 0) lo = std::max<int64_t>(lo, (q - kHalf + kSub - 1) >> 8);
        else if (A < 0) hi = std::min<int64_t>(hi, ((q - kHalf) >> 8) + 1);
        else if (R > 0) hi = lo;
    }
};

constexpr float kOne = 65536.0f;  // 16.16 fixed point of the stepped attributes

DRIFT_INLINE int32_t Step(float v) { return int32_t(std::clamp(v, -3.0e4f, 3.0e4f) * kOne); }

DRIFT_INLINE uint32_t Channel(int32_t v) { return uint32_t(std::clamp(v >> 16, 0, 255)); }

}  // namespace

void SoftRaster::Triangle(const ImDrawVert& a, const ImDrawVert& b, const ImDrawVert& c, const Texture* texture,
                          const Clip& clip) {
    const ImDrawVert* v[3] = {&a, &b, &c};
    int64_t X[3], Y[3];
    for (int k = 0; k < 3; ++k) X[k] = Fixed(v[k]->pos.x), Y[k] = Fixed(v[k]->pos.y);
    const int64_t minX = std::min({X[0], X[1], X[2]}), maxX = std::max({X[0], X[1], X[2]});
    const int64_t minY = std::min({Y[0], Y[1], Y[2]}), maxY = std::max({Y[0], Y[1], Y[2]});
    const int y0 = std::max(clip.y0, FirstCentre(minY)), y1 = std::min(clip.y1, FirstCentre(maxY + 1));
    const int xLo = std::max(clip.x0, FirstCentre(minX)), xHi = std::min(clip.x1, FirstCentre(maxX + 1));
    if (y0 >= y1 || xLo >= xHi) return;
    int64_t area = (X[1] - X[0]) * (Y[2] - Y[0]) - (Y[1] - Y[0]) * (X[2] - X[0]);
    if (area == 0) return;
    if (area < 0) {
        std::swap(X[1], X[2]), std::swap(Y[1], Y[2]), std::swap(v[1], v[2]);
        area = -area;
    }
    const bool oneColour = v[0]->col == v[1]->col && v[0]->col == v[2]->col;
    const bool oneTexel = !texture || (v[0]->uv.x == v[1]->uv.x && v[0]->uv.x == v[2]->uv.x &&
                                       v[0]->uv.y == v[1]->uv.y && v[0]->uv.y == v[2]->uv.y);
    const bool white = texture && texture->whiteOnly;
    const uint32_t texel = oneTexel ? Sample(texture, v[0]->uv) : 0;
    const uint32_t flat = Modulate(texel, Argb(v[0]->col), white);
    if (oneColour && oneTexel && flat >> 24 == 0) return;

    // Inside where every edge's A*x + B*y + C >= 0 at the pixel's centre; on an edge only when the
    // edge is a top or a left one (the bias), so a shared edge's pixels go to one of its triangles.
    EdgeWalk edge[3];
    const int64_t cy0 = int64_t(y0) * kSub + kHalf;
    for (int k = 0; k < 3; ++k) {
        const int n = (k + 1) % 3;
        const int64_t A = Y[k] - Y[n], B = X[n] - X[k];
        int64_t C = -B * Y[k] - A * X[k];
        if (!(A > 0 || (A == 0 && B > 0))) C -= 1;
        edge[k].Start(A, -(B * cy0 + C), -int64_t(kSub) * B);
    }

    // Planes of the colour's channels and the texture coordinates (in texels), in pixels.
    const float x0f = float(X[0]) / kSub, y0f = float(Y[0]) / kSub;
    const float e1x = float(X[1] - X[0]) / kSub, e1y = float(Y[1] - Y[0]) / kSub;
    const float e2x = float(X[2] - X[0]) / kSub, e2y = float(Y[2] - Y[0]) / kSub;
    const float inv = 1.0f / (e1x * e2y - e1y * e2x);
    auto plane = [&](float f0, float f1, float f2) {
        Plane p;
        p.dx = ((f1 - f0) * e2y - (f2 - f0) * e1y) * inv;
        p.dy = ((f2 - f0) * e1x - (f1 - f0) * e2x) * inv;
        p.at = f0 - p.dx * x0f - p.dy * y0f;
        return p;
    };
    // Colour: only the channels that differ between the corners are stepped (often just alpha).
    Plane ch[4], pu, pv;
    uint32_t varying = 0;
    const uint32_t c0 = Argb(v[0]->col), c1 = Argb(v[1]->col), c2 = Argb(v[2]->col);
    if (!oneColour)
        for (int k = 0; k < 4; ++k) {
            const int s = 8 * k;
            if ((c0 >> s & 0xFF) == (c1 >> s & 0xFF) && (c0 >> s & 0xFF) == (c2 >> s & 0xFF)) continue;
            varying |= 0xFFu << s;
            ch[k] = plane(float(c0 >> s & 0xFF), float(c1 >> s & 0xFF), float(c2 >> s & 0xFF));
        }
    if (!oneTexel) {
        const float tw = float(texture->width), th = float(texture->height);
        pu = plane(v[0]->uv.x * tw, v[1]->uv.x * tw, v[2]->uv.x * tw);
        pv = plane(v[0]->uv.y * th, v[1]->uv.y * th, v[2]->uv.y * th);
    }
    const uint32_t fixedPart = c0 & ~varying;

    uint32_t* row = target_.pixels + size_t(y0) * size_t(target_.pitch);
    for (int y = y0; y < y1; ++y, row += target_.pitch) {
        int lo = xLo, hi = xHi;  // half-open
        for (int k = 0; k < 3; ++k) edge[k].Clamp(lo, hi), edge[k].Next();
        if (lo >= hi) continue;
        if (oneColour && oneTexel) {
            FillSpan(row + lo, hi - lo, flat);
            continue;
        }
        const float fx = float(lo) + 0.5f, fy = float(y) + 0.5f;
        int32_t cv[4] = {0, 0, 0, 0}, cs[4] = {0, 0, 0, 0};
        for (int k = 0; k < 4; ++k)
            if (varying >> (8 * k) & 0xFF) cv[k] = Step(ch[k].At(fx, fy) + 0.5f), cs[k] = Step(ch[k].dx);
        if (oneTexel) {
            for (int x = lo; x < hi; ++x) {
                uint32_t col = fixedPart;
                for (int k = 0; k < 4; ++k)
                    if (varying >> (8 * k) & 0xFF) col |= Channel(cv[k]) << (8 * k), cv[k] += cs[k];
                Put(row[x], Modulate(texel, col, white));
            }
            continue;
        }
        int32_t u = Step(pu.At(fx, fy)), du = Step(pu.dx), w = Step(pv.At(fx, fy)), dw = Step(pv.dx);
        const int tw = texture->width - 1, th = texture->height - 1;
        if (!varying && white) {
            // Smooth lines: the colour times the coverage texel's alpha.
            const uint32_t rgb = c0 & 0xFFFFFFu, alpha = c0 >> 24;
            const uint32_t* px = texture->pixels;
            const size_t pitch = size_t(texture->pitch);
            for (int x = lo; x < hi; ++x, u += du, w += dw) {
                const uint32_t t = px[size_t(std::clamp(w >> 16, 0, th)) * pitch + size_t(std::clamp(u >> 16, 0, tw))];
                Put(row[x], Mul255(t >> 24, alpha) << 24 | rgb);
            }
            continue;
        }
        for (int x = lo; x < hi; ++x, u += du, w += dw) {
            uint32_t col = fixedPart;
            if (varying)
                for (int k = 0; k < 4; ++k)
                    if (varying >> (8 * k) & 0xFF) col |= Channel(cv[k]) << (8 * k), cv[k] += cs[k];
            const uint32_t t = Texel(*texture, std::clamp(u >> 16, 0, tw), std::clamp(w >> 16, 0, th));
            Put(row[x], Modulate(t, col, white));
        }
    }
}

}  // namespace drift
