#pragma once
// The kills: the game started on the mid-game folder with a long script of gem raises and saves,
// killed with SIGKILL after a random delay, and started again to check what it loaded.
#include "CrashGame.h"

namespace drift::crashtest {

// Prints every failure and the figures; true when no kill was followed by one.
bool RunKills(const Options& o, const fs::path& pristine, const fs::path& dataDir, const fs::path& work);

}  // namespace drift::crashtest
