/*
 * Draws curves into an RGB byte buffer and saves it as a PNG. Write does the whole job: it finds
 * the range of the positive values, maps x linearly and y by its logarithm, then draws grid, axes,
 * curves and text, later strokes covering earlier ones. All drawing ends in Pixel, which drops
 * what lies outside the image, so the other methods need no clipping. The buffer is white from
 * construction and is not cleared by Write, so a second call would draw over the first picture.
 */
#include "CurvePlot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#include <stb/stb_easy_font.h>

namespace drift::tools {

void CurvePlot::Pixel(int x, int y, uint32_t rgb) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
    // Three bytes a pixel, rows from the top. Widening y first keeps the product out of int range
    // limits.
    uint8_t* p = &pixels_[(size_t(y) * w_ + x) * 3];
    p[0] = uint8_t(rgb >> 16), p[1] = uint8_t(rgb >> 8), p[2] = uint8_t(rgb);
}

void CurvePlot::Rect(int x0, int y0, int x1, int y1, uint32_t rgb) {
    // Corners may come in either order and both ends are filled, so equal x values give a line one
    // pixel wide.
    for (int y = std::min(y0, y1); y <= std::max(y0, y1); ++y)
        for (int x = std::min(x0, x1); x <= std::max(x0, x1); ++x) Pixel(x, y, rgb);
}

void CurvePlot::Line(double x0, double y0, double x1, double y1, uint32_t rgb, int thickness) {
    // One step or more per pixel along the longer axis leaves no gaps, and the added 1 avoids
    // dividing by zero when both ends coincide.
    const int steps = int(std::max(std::abs(x1 - x0), std::abs(y1 - y0))) + 1;
    const int r = thickness / 2;
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        const int x = int(std::lround(x0 + (x1 - x0) * t)), y = int(std::lround(y0 + (y1 - y0) * t));
        Rect(x - r, y - r, x + r, y + r, rgb);
    }
}

int CurvePlot::TextWidth(const std::string& text, int scale) {
    return stb_easy_font_width(const_cast<char*>(text.c_str())) * scale;
}

// stb_easy_font gives axis-aligned quads (4 vertices of 16 bytes: x, y, z, colour); each is filled.
void CurvePlot::Text(int x, int y, const std::string& text, uint32_t rgb, int scale) {
    // Static because it is too large to put on the stack for every label; calls therefore share
    // it.
    static char buffer[99999];
    const int quads = stb_easy_font_print(0, 0, const_cast<char*>(text.c_str()), nullptr, buffer, sizeof buffer);
    for (int q = 0; q < quads; ++q) {
        const float* v = reinterpret_cast<const float*>(buffer + q * 64);
        const float x0 = v[0], y0 = v[1], x1 = v[8], y1 = v[9];  // first and third vertex
        // Rect fills its last pixel too, hence the -1: a quad from 0 to 2 at scale 2 fills 0 to 3,
        // four pixels.
        Rect(x + int(x0 * scale), y + int(y0 * scale), x + int(x1 * scale) - 1, y + int(y1 * scale) - 1, rgb);
    }
}

bool CurvePlot::Write(const std::string& path, const std::string& title, const std::string& xLabel,
                      const std::string& yLabel, double xMax) {
    const int left = 90, right = w_ - 30, top = 50, bottom = h_ - 60;
    double yMin = 1e300, yMax = 0;
    for (const Series& s : series_)
        for (auto [x, y] : s.points)
            if (y > 0) yMin = std::min(yMin, y), yMax = std::max(yMax, y);
    // Without a positive value there is no logarithmic range, so no file is written.
    if (yMax <= 0) return false;
    // Widened to whole powers of ten: values from 30 to 4500 give lo 1 and hi 4, an axis from 10
    // to 10000.
    const double lo = std::floor(std::log10(yMin)), hi = std::ceil(std::log10(yMax));
    auto px = [&](double x) { return left + (right - left) * x / xMax; };
    // The floor of 1 matters when every value is the same power of ten, where hi equals lo.
    auto py = [&](double y) { return bottom - (bottom - top) * (std::log10(y) - lo) / std::max(1.0, hi - lo); };
    const uint32_t axis = 0x202020, grid = 0xE4E4E4;

    // Grid and ticks: every 10 minutes across, every power of ten up (with 2 and 5 between).
    for (double x = 0; x <= xMax + 1e-9; x += 10) {
        const int X = int(px(x));
        Rect(X, top, X, bottom, grid);
        Rect(X, bottom, X, bottom + 5, axis);
        const std::string label = std::to_string(int(x));
        Text(X - TextWidth(label, 2) / 2, bottom + 10, label, axis, 2);
    }
    for (double e = lo; e <= hi; ++e) {
        for (double m : {1.0, 2.0, 5.0}) {
            const double v = m * std::pow(10.0, e);
            // The axis ends at the top power, so 2 and 5 times it would lie above the plot.
            if (e == hi && m > 1) break;
            const int Y = int(py(v));
            Rect(left, Y, right, Y, m == 1 ? 0xC8C8C8 : grid);
            Rect(left - (m == 1 ? 6 : 3), Y, left, Y, axis);
            if (m != 1) continue;
            char label[32];
            if (v >= 1e6) std::snprintf(label, sizeof label, "%.0fm", v / 1e6);
            else if (v >= 1e3) std::snprintf(label, sizeof label, "%.0fk", v / 1e3);
            else std::snprintf(label, sizeof label, "%g", v);
            Text(left - 10 - TextWidth(label, 2), Y - 6, label, axis, 2);
        }
    }
    Rect(left, top, left + 1, bottom, axis);
    Rect(left, bottom, right, bottom + 1, axis);

    for (const Series& s : series_) {
        for (size_t i = 1; i < s.points.size(); ++i) {
            auto [x0, y0] = s.points[i - 1];
            auto [x1, y1] = s.points[i];
            // Zero has no place on a log axis, so the curve breaks there.
            if (y0 <= 0 || y1 <= 0) continue;
            Line(px(x0), py(y0), px(x1), py(y1), s.rgb, 3);
        }
    }
    // Legend, title and axis names.
    int lx = left + 20, ly = top + 10;
    for (const Series& s : series_) {
        Rect(lx, ly + 5, lx + 24, ly + 8, s.rgb);
        Text(lx + 32, ly, s.name, axis, 2);
        ly += 24;
    }
    Text((left + right - TextWidth(title, 3)) / 2, 12, title, axis, 3);
    Text((left + right - TextWidth(xLabel, 2)) / 2, h_ - 28, xLabel, axis, 2);
    Text(8, top - 30, yLabel, axis, 2);
    return stbi_write_png(path.c_str(), w_, h_, 3, pixels_.data(), w_ * 3) != 0;
}

}  // namespace drift::tools
