/*
 * Drives the loop with a real pipe as its input and a scene whose one component counts frames, and
 * checks two ways for it to end: the input closing and the stop callback turning true. Run's
 * result must equal the frames played in both.
 */
#include "console/RealtimeLoop.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace drift {
namespace {

class FrameCounter : public Component {
public:
    void Update() override { ++frames; }
    int frames = 0;
};

struct Pipe {
    Pipe() { EXPECT_EQ(pipe(fds), 0); }
    ~Pipe() {
        CloseWriter();
        close(fds[0]);
    }
    void Send(const std::string& s) { EXPECT_EQ(write(fds[1], s.data(), s.size()), ssize_t(s.size())); }
    // Marks the descriptor as closed, so that the destructor does not close it a second time after
    // a test has ended the input itself.
    void CloseWriter() {
        if (fds[1] >= 0) close(fds[1]);
        fds[1] = -1;
    }
    int fds[2] = {-1, -1};
};

TEST(RealtimeLoop, EndedInputStillRunsOneFrameAndHandsOverItsLines) {
    Scene scene;
    FrameCounter* counter = scene.CreateObject("C")->AddComponent<FrameCounter>();
    Pipe p;
    // The last line has no line end; closing the writer must still deliver it as a line.
    p.Send("help\nquit");
    p.CloseWriter();
    InputLines input(p.fds[0]);
    RealtimeLoop loop(scene, input, nullptr);
    std::vector<std::string> lines;
    loop.SetLineHandler([&](const std::string& l) { lines.push_back(l); });

    EXPECT_EQ(loop.Run(), 1);
    EXPECT_EQ(counter->frames, 1);
    EXPECT_EQ(lines, (std::vector<std::string>{"help", "quit"}));
}

TEST(RealtimeLoop, StopRequestEndsTheLoopAfterTheCurrentFrame) {
    Scene scene;
    FrameCounter* counter = scene.CreateObject("C")->AddComponent<FrameCounter>();
    Pipe p;  // stays open: only the stop request can end the loop
    InputLines input(p.fds[0]);
    // The callback first sees 3 after the third Update, so no fourth frame runs.
    RealtimeLoop loop(scene, input, [&] { return counter->frames >= 3; });
    EXPECT_EQ(loop.Run(), 3);
    EXPECT_EQ(scene.time().frameCount, 3);
    EXPECT_FLOAT_EQ(scene.time().deltaTime, 1 / 60.f);
}

}  // namespace
}  // namespace drift
