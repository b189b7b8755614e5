#pragma once
// The real services of the desktop game: the save file and preferences in the data folder, the
// machine's clock as trusted clock and local calendar, SDL sound and the system browser.
#include <filesystem>
#include <memory>

#include "platform/services/Services.h"

namespace drift {

class Scene;

class DesktopServices {
public:
    // Reports an unreadable preferences file to the scene's log and starts without it.
    static std::unique_ptr<Services> Make(Scene& scene, const std::filesystem::path& dataDir, bool withSound);
};

}  // namespace drift
