// drift_png_check FILE WIDTH HEIGHT: checks a screenshot of the game. It must decode, have the asked
// size, and show a picture rather than one flat colour: many distinct colours, dark sky and bright
// detail (text, buttons, lit hulls) both present. Prints what it measured; exit 0 when it passes.
#include <stb/stb_image.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: drift_png_check FILE WIDTH HEIGHT\n");
        return 2;
    }
    const int wantW = std::atoi(argv[2]), wantH = std::atoi(argv[3]);
    int w = 0, h = 0, n = 0;
    unsigned char* px = stbi_load(argv[1], &w, &h, &n, 3);
    if (!px) {
        std::fprintf(stderr, "%s: cannot decode (%s)\n", argv[1], stbi_failure_reason());
        return 1;
    }
    int failures = 0;
    if (w != wantW || h != wantH) {
        std::fprintf(stderr, "%s: %dx%d, expected %dx%d\n", argv[1], w, h, wantW, wantH);
        ++failures;
    }
    std::set<int> colours;
    double sum = 0, sum2 = 0;
    long dark = 0, bright = 0;
    const long total = long(w) * long(h);
    for (long i = 0; i < total; ++i) {
        const unsigned char* p = px + i * 3;
        colours.insert((p[0] >> 3) << 10 | (p[1] >> 3) << 5 | (p[2] >> 3));
        double luma = (0.3 * p[0] + 0.59 * p[1] + 0.11 * p[2]) / 255.0;
        sum += luma;
        sum2 += luma * luma;
        if (luma < 0.2) ++dark;
        if (luma > 0.6) ++bright;
    }
    stbi_image_free(px);
    const double mean = sum / double(total), spread = std::sqrt(std::max(0.0, sum2 / double(total) - mean * mean));
    std::printf("%s: %dx%d, %zu colours, luma mean %.3f spread %.3f, dark %.1f%%, bright %.2f%%\n", argv[1], w, h,
                colours.size(), mean, spread, 100.0 * double(dark) / double(total), 100.0 * double(bright) / double(total));
    if (colours.size() < 200) {
        std::fprintf(stderr, "too few colours: a flat or nearly empty picture\n");
        ++failures;
    }
    if (spread < 0.03) {
        std::fprintf(stderr, "no contrast\n");
        ++failures;
    }
    if (double(dark) < 0.2 * double(total)) {
        std::fprintf(stderr, "no dark sky: the field is missing\n");
        ++failures;
    }
    if (double(bright) < 0.002 * double(total)) {
        std::fprintf(stderr, "no bright detail: the interface is missing\n");
        ++failures;
    }
    return failures ? 1 : 0;
}
