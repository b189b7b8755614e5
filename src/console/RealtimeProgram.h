#pragma once
// Plain `drift` until the desktop window exists: the main scene in real time on the system clock,
// until standard input ends or a stop is requested (SIGINT/SIGTERM); then the quit path saves.
#include <functional>

#include "console/CommandLine.h"

namespace drift {

class RealtimeProgram {
public:
    // Returns 0, or 1 when the game or the preferences could not be saved.
    static int Run(const CommandLine& options, std::function<bool()> stopRequested);
};

}  // namespace drift
