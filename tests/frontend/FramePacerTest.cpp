#include "frontend/FramePacer.h"

#include <gtest/gtest.h>

#include "MidGame.h"
#include "core/CurrencyController.h"

namespace drift {
namespace {

// Whatever the drawing rate, a minute of play runs 3600 steps of 1/60 s: the game's results do not
// depend on it. At 30 a second every frame runs two steps, at 60 one, even with wake-up jitter.
TEST(FramePacer, EveryRateRunsTheSameStepsOfASixtiethASecond) {
    struct Case {
        int fps;
        double jitter;
        int stepsPerFrame;
    };
    for (const Case& c : {Case{60, 0, 1}, Case{30, 0, 2}, Case{60, 0.002, 1}, Case{30, 0.003, 2}}) {
        SCOPED_TRACE(std::to_string(c.fps) + " fps, jitter " + std::to_string(c.jitter));
        FramePacer pacer(0);
        pacer.SetPreferredRate(c.fps);
        int frames = 0, steps = 0;
        double t = 0;
        while (t < 60 - 1e-9) {
            pacer.OnInput(t);  // playing: the idle rate never comes in
            const int s = pacer.StepsFor(t);
            if (frames > 0) {
                EXPECT_EQ(s, c.stepsPerFrame) << "frame " << frames;
            }
            steps += s;
            ++frames;
            t = pacer.FramePresented(t + 0.003) + ((frames % 2) ? c.jitter : 0);
        }
        steps += pacer.StepsFor(60);
        EXPECT_EQ(frames, 60 * c.fps);
        EXPECT_NEAR(steps, 3600, 1);
    }
}

// The same game drawn at 60 and at 30 frames a second through the pacer, for 20 s of play: the same
// steps and the same gold to the last digit.
TEST(FramePacer, TheGameEarnsTheSameGoldAtThirtyAsAtSixty) {
    double gold[2] = {0, 0};
    int steps[2] = {0, 0};
    for (int run = 0; run < 2; ++run) {
        std::unique_ptr<Scene> scene = MidGame::Build(6, 4, 5);
        Scene::ActiveScope active(*scene);
        const double before = CurrencyController::Instance()->TotalGoldEver();
        FramePacer pacer(0);
        pacer.SetPreferredRate(run == 0 ? 60 : 30);
        const auto frame = [&](double t) {
            pacer.OnInput(t);
            const int n = pacer.StepsFor(t);
            for (int i = 0; i < n; ++i) scene->Step(float(FramePacer::kStep));
            steps[run] += n;
        };
        double t = 0;
        while (t < 20 - 1e-9) {
            frame(t);
            t = pacer.FramePresented(t + 0.005);
        }
        frame(20);
        gold[run] = CurrencyController::Instance()->TotalGoldEver();
        EXPECT_GT(gold[run], before);
    }
    EXPECT_EQ(steps[0], 1200);
    EXPECT_EQ(steps[1], 1200);
    EXPECT_EQ(gold[0], gold[1]);
}

// The next frame is due one period after the last was due, not after it ended (no drift from the
// time spent drawing); one that overran starts the next at once, without a burst to catch up.
TEST(FramePacer, DeadlinesFollowThePeriodAndAnOverrunRestartsFromNow) {
    FramePacer pacer(10);
    EXPECT_NEAR(pacer.FramePresented(10.005), 10 + 1.0 / 60, 1e-12);
    EXPECT_NEAR(pacer.FramePresented(10 + 1.0 / 60 + 0.009), 10 + 2.0 / 60, 1e-12);
    EXPECT_DOUBLE_EQ(pacer.FramePresented(10.2), 10.2);  // far late
    EXPECT_NEAR(pacer.FramePresented(10.21), 10.2 + 1.0 / 60, 1e-12);
    pacer.SetPreferredRate(30);
    EXPECT_NEAR(pacer.FramePresented(10.22), 10.2 + 1.0 / 60 + 1.0 / 30, 1e-12);
}

// A stall (a slow save, the machine busy) is caught up by at most six steps; the rest is let go.
TEST(FramePacer, AStallCatchesUpAtMostATenthOfASecond) {
    FramePacer pacer(0);
    EXPECT_EQ(pacer.StepsFor(2.5), FramePacer::kMaxSteps);
    EXPECT_EQ(pacer.StepsFor(2.5 + 1.0 / 60), 1);
}

// A minute without input drops to 30 frames a second; the next input brings the preference back.
// The game's own lower target caps both; the preference reads 60 unless it is 30.
TEST(FramePacer, IdleAfterAMinuteWithoutInputAndBackAtTheNextInput) {
    FramePacer pacer(0);
    EXPECT_EQ(pacer.Rate(0), 60);
    EXPECT_EQ(pacer.Rate(59.9), 60);
    EXPECT_EQ(pacer.Rate(60), 30);
    pacer.OnInput(75);
    EXPECT_EQ(pacer.Rate(75), 60);
    EXPECT_EQ(pacer.Rate(134.9), 60);
    EXPECT_EQ(pacer.Rate(135), 30);
    pacer.OnInput(70);  // an event stamped earlier does not move the clock back
    EXPECT_EQ(pacer.Rate(135), 30);

    pacer.SetPreferredRate(30);
    EXPECT_EQ(pacer.Rate(75), 30);
    for (int odd : {0, 45, 120, -1}) {
        pacer.SetPreferredRate(odd);
        EXPECT_EQ(pacer.preferredRate(), 60) << odd;
    }
    pacer.SetPreferredRate(60);
    pacer.SetCap(45);
    EXPECT_EQ(pacer.Rate(75), 45);
    EXPECT_EQ(pacer.Rate(200), 30);
    pacer.SetCap(20);
    EXPECT_EQ(pacer.Rate(200), 20);

    // Coming back to the window counts as input.
    pacer.SetCap(240);
    pacer.Pause();
    pacer.Resume(500);
    EXPECT_EQ(pacer.Rate(500), 60);
}

// Paused: no steps, no frames but the asked-for ones (each once), and the paused time is neither
// stepped nor caught up after the resume.
TEST(FramePacer, PausedDrawsOnlyWhenAskedAndResumesWithoutCatchingUp) {
    FramePacer pacer(0);
    EXPECT_EQ(pacer.StepsFor(1.0 / 60), 1);
    pacer.Pause();
    EXPECT_TRUE(pacer.paused());
    EXPECT_FALSE(pacer.TakeRedraw());
    EXPECT_EQ(pacer.StepsFor(30), 0);
    pacer.RequestRedraw();
    pacer.RequestRedraw();
    EXPECT_TRUE(pacer.TakeRedraw());
    EXPECT_FALSE(pacer.TakeRedraw());
    pacer.RequestRedraw();
    pacer.Resume(100);  // a request left from the pause is not carried into play
    EXPECT_FALSE(pacer.TakeRedraw());
    EXPECT_FALSE(pacer.paused());
    EXPECT_EQ(pacer.StepsFor(100), 0);
    EXPECT_EQ(pacer.StepsFor(100 + 1.0 / 60), 1);
    EXPECT_NEAR(pacer.FramePresented(100.01), 100 + 1.0 / 60, 1e-12);
}

// Vsync only where the display runs at the drawing rate; with it the present waits and the next
// frame starts at once. Presents that come back far sooner than a refresh mean it does not wait:
// the pacer gives it up for good and sleeps to its deadlines again.
TEST(FramePacer, VsyncOnlyAtTheDisplaysRateAndGivenUpWhenItDoesNotWait) {
    FramePacer pacer(0);
    EXPECT_TRUE(pacer.WantVsync(60, 0));
    EXPECT_FALSE(pacer.WantVsync(75, 0));
    pacer.SetPreferredRate(30);
    EXPECT_FALSE(pacer.WantVsync(60, 0));
    EXPECT_TRUE(pacer.WantVsync(30, 0));
    pacer.SetPreferredRate(60);
    EXPECT_FALSE(pacer.WantVsync(60, 61));  // idle: 30 on a 60 Hz display

    pacer.SetVsync(true);
    double t = 0;
    for (int i = 0; i < 20; ++i) {  // a waiting vsync: a refresh apart
        t += 1.0 / 60;
        EXPECT_DOUBLE_EQ(pacer.FramePresented(t), t);
    }
    EXPECT_FALSE(pacer.vsyncBroken());
    for (int i = 0; i < 7; ++i) {
        t += 0.002;
        EXPECT_DOUBLE_EQ(pacer.FramePresented(t), t);
    }
    EXPECT_FALSE(pacer.vsyncBroken());
    const double late = t + 0.002;
    EXPECT_NEAR(pacer.FramePresented(late), late, 1.0 / 60 + 1e-9);
    EXPECT_TRUE(pacer.vsyncBroken());
    EXPECT_FALSE(pacer.WantVsync(60, late));
    pacer.SetVsync(false);
    const double next = pacer.FramePresented(late + 0.003);
    EXPECT_GT(next, late + 0.003);  // sleeps again
}

// A display that says 60 Hz but refreshes faster (Xvfb's 62.5) would draw frames that run no step:
// over a couple of seconds the pacer sees it and sleeps to its own deadlines. A display a little
// slower than it says (59.94 Hz) keeps vsync.
TEST(FramePacer, VsyncFasterThanTheRateIsGivenUpAndSlightlySlowerIsKept) {
    const struct {
        double hz;
        bool givenUp;
    } cases[] = {{62.5, true}, {60, false}, {59.94, false}, {61.5, true}};
    for (const auto& c : cases) {
        FramePacer pacer(0);
        pacer.SetVsync(true);
        double t = 0;
        for (int i = 0; i <= 2 * FramePacer::kRateWindow && !pacer.vsyncBroken(); ++i) {
            t += 1 / c.hz;
            pacer.FramePresented(t);
        }
        EXPECT_EQ(pacer.vsyncBroken(), c.givenUp) << c.hz << " Hz";
        if (!c.givenUp) continue;
        pacer.SetVsync(false);
        EXPECT_GT(pacer.FramePresented(t + 0.001), t + 0.001) << c.hz << " Hz: sleeps to its deadline";
    }
}

// A frame that presents nothing is paced by the period even under vsync (no present waited for it),
// and does not count as a quick present.
TEST(FramePacer, AFrameKeptWithoutPresentingWaitsAPeriodAndLeavesVsyncAlone) {
    FramePacer pacer(0);
    pacer.SetVsync(true);
    double t = 1.0 / 60;
    EXPECT_DOUBLE_EQ(pacer.FramePresented(t), t);
    for (int i = 0; i < 12; ++i) {
        const double next = pacer.FrameKept(t + 0.001);
        EXPECT_NEAR(next, t + 1.0 / 60, 1e-9);
        t = next;
    }
    EXPECT_FALSE(pacer.vsyncBroken());
    EXPECT_DOUBLE_EQ(pacer.FramePresented(t + 1.0 / 60), t + 1.0 / 60) << "presents wait for vsync again";
}

}  // namespace
}  // namespace drift
