#include <gtest/gtest.h>

#include <stdexcept>

#include "console/CommandLine.h"

namespace drift {
namespace {

TEST(CommandLine, NoOptionsPlaysInAWindow) {
    CommandLine cl = CommandLine::Parse({});
    EXPECT_EQ(cl.mode, CommandLine::Mode::Window);
    EXPECT_FALSE(cl.headless);
}

TEST(CommandLine, ScreenshotTakesFramesScriptAndSize) {
    CommandLine cl = CommandLine::Parse({"--screenshot", "out.png", "--frames", "120", "--script", "s.txt", "--size",
                                         "720x1280", "--seed", "7"});
    EXPECT_EQ(cl.mode, CommandLine::Mode::Screenshot);
    EXPECT_EQ(cl.screenshot, "out.png");
    EXPECT_EQ(cl.frames, 120);
    EXPECT_EQ(cl.script, "s.txt");
    EXPECT_EQ(cl.width, 720);
    EXPECT_EQ(cl.height, 1280);
    EXPECT_EQ(cl.seed, 7u);
}

TEST(CommandLine, FrameStatsTakesACount) {
    CommandLine cl = CommandLine::Parse({"--frame-stats", "300"});
    EXPECT_EQ(cl.mode, CommandLine::Mode::FrameStats);
    EXPECT_EQ(cl.frames, 300);
    EXPECT_EQ(cl.width, 540);
}

TEST(CommandLine, RefusesWhatCannotBeMeant) {
    const std::vector<std::vector<std::string>> bad = {
        {"--screenshot", "a.png"},                                  // no frame count
        {"--frames", "10"},                                         // frames without a shot
        {"--screenshot", "a.png", "--frames", "-1"},                // negative count
        {"--screenshot", "a.png", "--frames", "10", "--size", "540"},  // no height
        {"--screenshot", "a.png", "--frames", "10", "--size", "10x960"},  // too small
        {"--headless", "--screenshot", "a.png", "--frames", "1"},   // two modes
        {"--frame-stats", "0"},                                     // nothing to measure
        {"--headless", "--size", "540x960"},
        {"--bogus"},
    };
    for (const auto& args : bad) EXPECT_THROW(CommandLine::Parse(args), std::invalid_argument) << args[0];
}

}  // namespace
}  // namespace drift
