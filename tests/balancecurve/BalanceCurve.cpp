// drift_balance: plays the main scene headless with the scripted balance player (5 taps a second,
// buying what pays for itself soonest and keeping a research running) and prints, every 10 minutes
// of play, the gold a second it earned over the last minute and the outposts' income, and when the
// new rings opened; writes the curve as a PNG. tools/balance builds and runs it.
//   drift_balance [minutes (120)] [png path (none)] [seed (1)]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "CurvePlot.h"
#include "scene/PacingRun.h"

using namespace drift;

int main(int argc, char** argv) {
    const double minutes = argc > 1 ? std::atof(argv[1]) : 120;
    const std::string png = argc > 2 ? argv[2] : "";
    const uint64_t seed = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 1;
    if (minutes <= 0) {
        std::fprintf(stderr, "drift_balance: minutes must be above 0\n");
        return 2;
    }

    test::PacingRun run(seed);
    std::printf("Seed %llu, %.0f taps a second, researching.\n\n%s\n", (unsigned long long)seed, test::PacingRun::kTapsPerSecond,
                test::PacingRun::kHeader);
    run.PlayTo(int(minutes), [](const std::string& row) {
        std::printf("%s\n", row.c_str());
        std::fflush(stdout);
    });
    if (run.EarnedAt(30) > 0 && run.Minutes() > 30)
        std::printf("\nEarned at the end / at 30 min: %.1f times\n", run.EarnedAt(run.Minutes()) / run.EarnedAt(30));
    std::printf("%s\n", run.RingLine().c_str());

    if (!png.empty()) {
        tools::CurvePlot::Series measured{"gold per second earned (last minute)", 0x1F77B4, {}};
        tools::CurvePlot::Series income{"outposts' income (gold per second)", 0xE8702A, {}};
        for (int m = 1; m <= run.Minutes(); ++m) {
            measured.points.push_back({double(m), run.EarnedAt(m)});
            income.points.push_back({double(m), run.IncomeAt(m)});
        }
        tools::CurvePlot plot(960, 540);
        plot.Add(measured);
        plot.Add(income);
        if (!plot.Write(png, "DRIFT: INCOME OF A PLAYER WHO RESEARCHES", "MINUTES OF PLAY", "GOLD / S", minutes)) {
            std::fprintf(stderr, "drift_balance: could not write %s\n", png.c_str());
            return 1;
        }
        std::printf("Curve written to %s\n", png.c_str());
    }
    return 0;
}
