#include "console/CommandLine.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace drift {
namespace {

TEST(CommandLine, ReadsTheOptions) {
    CommandLine none = CommandLine::Parse({});
    EXPECT_TRUE(none.headless);
    EXPECT_TRUE(none.dataDir.empty());
    EXPECT_FALSE(none.seed);

    CommandLine all = CommandLine::Parse({"--headless", "--data-dir", "/tmp/x", "--seed", "18446744073709551615"});
    EXPECT_EQ(all.dataDir, "/tmp/x");
    EXPECT_EQ(all.seed, 18446744073709551615ull);
    EXPECT_TRUE(CommandLine::Parse({"--help"}).help);
}

TEST(CommandLine, RejectsBadOptionsNamingThem) {
    struct Case {
        std::vector<std::string> args;
        const char* named;
    };
    const Case cases[] = {
        {{"--sed", "4"}, "--sed"},
        {{"--seed"}, "--seed needs a value"},
        {{"--seed", "-1"}, "\"-1\""},
        {{"--seed", "12abc"}, "\"12abc\""},
        {{"--seed", "18446744073709551616"}, "\"18446744073709551616\""},
        {{"--data-dir"}, "--data-dir needs a value"},
        {{"--data-dir", ""}, "--data-dir needs a folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        try {
            CommandLine::Parse(c.args);
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace drift
