// drift_icons DIR NAME: writes the program's icon (frontend/GameIcon) at every installed size, in the
// icon theme's layout: DIR/<size>x<size>/apps/NAME.png. The build runs it; cmake --install copies DIR
// to share/icons/hicolor.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "frontend/GameIcon.h"
#include "frontend/OffscreenTarget.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: drift_icons DIR NAME\n");
        return 2;
    }
    namespace fs = std::filesystem;
    const std::string name = argv[2];
    if (name.empty() || name.find('/') != std::string::npos || name.front() == '.') {
        std::fprintf(stderr, "drift_icons: the icon name %s must be a plain file name\n", argv[2]);
        return 2;
    }
    try {
        for (const int size : drift::GameIcon::kSizes) {
            const std::string edge = std::to_string(size);
            const fs::path dir = fs::path(argv[1]) / (edge + "x" + edge) / "apps";
            fs::create_directories(dir);
            drift::WritePng((dir / (name + ".png")).string(), size, size, drift::GameIcon::Render(size));
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "drift_icons: %s\n", e.what());
        return 1;
    }
    return 0;
}
