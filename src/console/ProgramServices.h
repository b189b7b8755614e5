#pragma once
// The services the drift program runs on: the save file, the preferences (with the device's
// identifier) and the analytics file (analytics.jsonl, sent nowhere) in a data folder, held by the
// folder's lock, and the clocks it is given (the desktop's: the system clock in UTC as the trusted
// clock, never running backwards, and the local calendar; ManualClocks for the console). Adverts come
// from the scripted network unless the program puts another in. Also the check every program runs
// after the game's quit.
#include <filesystem>
#include <memory>
#include <string>

#include "platform/services/Clock.h"
#include "platform/services/Services.h"

namespace drift {

class Scene;

class ProgramServices {
public:
    // Takes the data folder's lock first: throws DataFolderBusy, naming the process that holds it,
    // before anything is read or written. Then removes the temporary files of writes that never
    // finished. warning receives what the caller should log (preferences that could not be read, a
    // folder where no lock could be taken); empty when there is nothing.
    static std::unique_ptr<Services> Make(const std::filesystem::path& dataDir,
                                          std::unique_ptr<IClock> trusted, std::unique_ptr<IClock> local,
                                          std::string& warning);
    // The desktop's trusted clock and local calendar.
    static std::unique_ptr<IClock> SystemTrustedClock();
    static std::unique_ptr<IClock> SystemLocalClock();

    // After the scene's quit: writes the preferences and says what was not saved (empty when all was).
    static std::string SaveProblem(Scene& scene);
};

}  // namespace drift
