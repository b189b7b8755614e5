#pragma once
// The programs that need the front-end: the game in a window, a screenshot of a scripted game, and
// frame-time statistics. Each returns the process's exit status.
#include <functional>

namespace drift {

struct CommandLine;

// stopRequested: polled every frame (SIGINT/SIGTERM); the game then quits, which saves.
int RunWindow(const CommandLine& options, const std::function<bool()>& stopRequested);
int RunScreenshot(const CommandLine& options);
int RunFrameStats(const CommandLine& options);

}  // namespace drift
