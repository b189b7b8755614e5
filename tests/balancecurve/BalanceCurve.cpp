// drift_balance: plays the main scene headless with the scripted balance player (5 taps a second,
// buying what pays for itself soonest and keeping a research running) and prints, every 10 minutes
// of play, the gold a second it earned over the last minute and the outposts' income; writes the
// curve as a PNG. tools/balance builds and runs it.
//   drift_balance [minutes (120)] [png path (none)] [seed (1)]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "CurvePlot.h"
#include "scene/BalancePlayer.h"

using namespace drift;

namespace {

struct Field {
    int asteroids = 0, unscanned = 0, outposts = 0;
};

Field Count(GameManager& gm) {
    Field f;
    f.asteroids = gm.AsteroidCount();
    for (int i = 0; i < gm.AsteroidCount(); ++i)
        if (gm.GetAsteroid(i)->State() == AsteroidState::Unscanned) ++f.unscanned;
    f.outposts = gm.GetOutpostCount();
    return f;
}

}  // namespace

int main(int argc, char** argv) {
    const double minutes = argc > 1 ? std::atof(argv[1]) : 120;
    const std::string png = argc > 2 ? argv[2] : "";
    const uint64_t seed = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 1;
    if (minutes <= 0) {
        std::fprintf(stderr, "drift_balance: minutes must be above 0\n");
        return 2;
    }

    test::BalancePlayer player(seed, 5);
    player.AlsoResearch();
    tools::CurvePlot::Series measured{"gold per second earned (last minute)", 0x1F77B4, {}};
    tools::CurvePlot::Series income{"outposts' income (gold per second)", 0xE8702A, {}};

    std::printf("Seed %llu, 5 taps a second, researching.\n\n", (unsigned long long)seed);
    std::printf("| min | gold/s earned | outposts' income g/s | outposts | rocks (unscanned) | research levels | achievements claimable |\n");
    std::printf("|---:|---:|---:|---:|---:|---|---:|\n");
    double at30 = 0, atEnd = 0;
    for (int m = 1; m <= int(minutes); ++m) {
        player.PlayUntil(m * 60.0);
        const test::BalanceRun& r = player.Run();
        const double earned = (r.TapRate(m * 60) + r.CargoRate(m * 60)) / 60;
        const double gps = player.Driver().game().GetTotalGPS();
        measured.points.push_back({double(m), earned});
        income.points.push_back({double(m), gps});
        if (m == 30) at30 = earned;
        atEnd = earned;
        if (m % 10 != 0) continue;
        const Field f = Count(player.Driver().game());
        const auto [claimable, achievements] = player.ClaimableAchievements();
        std::printf("| %d | %.0f | %.0f | %d | %d (%d) | %s | %d of %d |\n", m, earned, gps, f.outposts, f.asteroids,
                    f.unscanned, player.ResearchLevels().c_str(), claimable, achievements);
        std::fflush(stdout);
    }
    if (at30 > 0) std::printf("\nEarned at the end / at 30 min: %.1f times\n", atEnd / at30);

    if (!png.empty()) {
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
