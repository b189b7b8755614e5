#pragma once
// Two games on one data folder, started at the same moment and one after the other: what happens, and
// with requireLock, whether the second game always refuses to start and names the first one's pid.
#include "CrashGame.h"

namespace drift::crashtest {

// Prints each round and the figures; true when no round had a problem.
bool RunTwoGames(const Options& o, const fs::path& pristine, const fs::path& work);

}  // namespace drift::crashtest
