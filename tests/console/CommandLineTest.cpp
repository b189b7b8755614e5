#include "console/CommandLine.h"

#include <stdexcept>

#include <gtest/gtest.h>

namespace drift {
namespace {

TEST(CommandLine, ReadsTheModesAndOptions) {
    CommandLine plain = CommandLine::Parse({});
    EXPECT_FALSE(plain.headless);
    EXPECT_TRUE(plain.scenario.empty());

    CommandLine console = CommandLine::Parse({"--headless", "--data-dir", "/tmp/d", "--seed", "42"});
    EXPECT_TRUE(console.headless);
    EXPECT_EQ(console.dataDir, "/tmp/d");
    EXPECT_EQ(console.seed, 42u);

    CommandLine script = CommandLine::Parse({"--script", "cmds.txt"});
    EXPECT_TRUE(script.headless);  // a script is read by the console
    EXPECT_EQ(script.script, "cmds.txt");

    EXPECT_EQ(CommandLine::Parse({"--scenario", "a.txt"}).scenario, "a.txt");
}

TEST(CommandLine, RefusesBadOptionsNamingThem) {
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--fast"}, "unknown option \"--fast\""},
        {{"--seed"}, "--seed needs a value"},
        {{"--seed", "-4"}, "--seed needs a whole number"},
        {{"--script", ""}, "--script needs a file"},
        {{"--scenario", "a.txt", "--headless"}, "--scenario runs on its own"},
    };
    for (const auto& [args, message] : cases) {
        try {
            CommandLine::Parse(args);
            ADD_FAILURE() << message;
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()).substr(0, message.size()), message);
        }
    }
}

}  // namespace
}  // namespace drift
