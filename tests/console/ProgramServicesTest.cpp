#include "console/ProgramServices.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "core/GameIdentity.h"
#include "platform/services/FilePrefs.h"
#include "support/TempDir.h"

namespace drift {
namespace {

std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The platform knows no game: the program's services carry the game's names into it.
TEST(ProgramServices, GiveThePlatformTheGamesFormatNamesAndAttributionKey) {
    test::TempDir dir;
    std::string warning;
    auto services = ProgramServices::Make(dir.path(), std::make_unique<ManualClock>(), std::make_unique<ManualClock>(),
                                          warning);
    EXPECT_EQ(warning, "");
    EXPECT_EQ(services->settings.attributionApiKey, GameIdentity::kAttributionApiKey);

    auto writer = services->saveStore->CreateWriter("Drift1/saveData.txt");
    writer->Write(SaveValue(int32_t(3)), "timesReset");
    writer->Save();
    EXPECT_NE(ReadFile(dir / "Drift1/saveData.txt").find("\"format\": \"drift-save\""), std::string::npos);
    EXPECT_EQ(services->saveStore->LoadAll("Drift1/saveData.txt").GetInt("timesReset"), 3);

    services->prefs->SetInt("muted", 1);
    services->prefs->Save();
    EXPECT_NE(ReadFile(dir / "prefs.json").find("\"drift-prefs\""), std::string::npos);
}

}  // namespace
}  // namespace drift

namespace drift {
namespace {

// The device's identifier is made at the first start and kept: a game killed before it ever saved its
// preferences (no quit, no switch touched) starts again with the same one.
TEST(ProgramServices, TheDeviceIdentifierIsMadeOnceAndKeptAcrossStarts) {
    test::TempDir dir;
    std::string warning;
    std::string first;
    {
        auto services = ProgramServices::Make(dir.path(), std::make_unique<ManualClock>(), std::make_unique<ManualClock>(),
                                              warning);
        first = services->device->DeviceIdentifier();
        EXPECT_EQ(first.size(), 32u);
    }  // gone without ProgramServices::SaveProblem, as a killed game
    auto again = ProgramServices::Make(dir.path(), std::make_unique<ManualClock>(), std::make_unique<ManualClock>(), warning);
    EXPECT_EQ(again->device->DeviceIdentifier(), first);
    EXPECT_NE(ReadFile(dir / "prefs.json").find(first), std::string::npos);
}

}  // namespace
}  // namespace drift
