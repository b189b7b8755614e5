#pragma once
// The services the drift program runs on: the save file, the preferences (with the device's
// identifier) and the analytics file (analytics.jsonl, sent nowhere) in a data folder, and the clocks
// it is given (the system clock in real time, ManualClocks for the console). Adverts come from the
// scripted network unless the program puts another in. Also the check
// every program runs after the game's quit.
#include <filesystem>
#include <memory>
#include <string>

#include "platform/services/Clock.h"
#include "platform/services/Services.h"

namespace drift {

class Scene;

class ProgramServices {
public:
    // warning receives why the preferences could not be read (empty when they could).
    static std::unique_ptr<Services> Make(const std::filesystem::path& dataDir,
                                          std::unique_ptr<IClock> trusted, std::unique_ptr<IClock> local,
                                          std::string& warning);

    // After the scene's quit: writes the preferences and says what was not saved (empty when all was).
    static std::string SaveProblem(Scene& scene);
};

}  // namespace drift
