/*
 * Feeds InputLines from a pipe, so each test controls which bytes arrive and whether the write end
 * is still open. That open end is what separates an input that is only quiet from one that has
 * ended.
 */
#include "console/InputLines.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace drift {
namespace {

// Reads until the input ends, with a frame limit so a fault cannot hang the test.
std::vector<std::string> ReadAll(InputLines& in) {
    std::vector<std::string> all;
    for (int i = 0; i < 1000 && !in.ended(); ++i)
        for (auto& l : in.Wait(std::chrono::milliseconds(10))) all.push_back(l);
    return all;
}

TEST(InputLines, SplitsLinesAndEndsWithTheLastUnterminatedOne) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const std::string text = "first\nsecond\r\n\nlast";
    ASSERT_EQ(write(fds[1], text.data(), text.size()), ssize_t(text.size()));
    // The write end must be closed before reading: "last" has no newline, so only the end of the
    // input completes it.
    close(fds[1]);
    InputLines in(fds[0]);
    EXPECT_EQ(ReadAll(in), (std::vector<std::string>{"first", "second", "", "last"}));
    EXPECT_TRUE(in.ended());
    close(fds[0]);
}

TEST(InputLines, WaitWithoutInputReturnsNothingAndDoesNotEnd) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    InputLines in(fds[0]);
    EXPECT_TRUE(in.Wait(std::chrono::milliseconds(1)).empty());
    EXPECT_FALSE(in.ended());
    close(fds[1]);
    close(fds[0]);
}

}  // namespace
}  // namespace drift
