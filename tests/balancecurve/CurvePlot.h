#pragma once
// A line plot written as a PNG: axes, ticks and labels drawn by hand (labels with stb_easy_font),
// the y axis on a log scale because income spans orders of magnitude over a session.
#include <cstdint>
#include <string>
#include <vector>

namespace drift::tools {

class CurvePlot {
public:
    struct Series {
        std::string name;
        uint32_t rgb = 0;
        std::vector<std::pair<double, double>> points;  // (x, y > 0)
    };

    CurvePlot(int width, int height) : w_(width), h_(height), pixels_(size_t(width) * height * 3, 255) {}
    void Add(Series s) { series_.push_back(std::move(s)); }
    // Draws everything and writes the file; false when it could not be written.
    bool Write(const std::string& path, const std::string& title, const std::string& xLabel, const std::string& yLabel,
               double xMax);

private:
    void Pixel(int x, int y, uint32_t rgb);
    void Rect(int x0, int y0, int x1, int y1, uint32_t rgb);
    void Line(double x0, double y0, double x1, double y1, uint32_t rgb, int thickness);
    void Text(int x, int y, const std::string& text, uint32_t rgb, int scale);
    static int TextWidth(const std::string& text, int scale);

    int w_, h_;
    std::vector<uint8_t> pixels_;
    std::vector<Series> series_;
};

}  // namespace drift::tools
