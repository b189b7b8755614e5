#pragma once
// The programs that need the front-end: the game in a window, a screenshot of a scripted game, and
// frame-time statistics. Each returns the process's exit status.
namespace drift {

struct CommandLine;

int RunWindow(const CommandLine& options);
int RunScreenshot(const CommandLine& options);
int RunFrameStats(const CommandLine& options);

}  // namespace drift
