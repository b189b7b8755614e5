// drift_balance: plays the main scene headless with the scripted balance player (5 taps a second,
// buying what pays for itself soonest and keeping a research running) and prints, every 10 minutes
// of play, the gold a second it earned over the last minute and the outposts' income, and when the
// new rings opened; writes the curve as a PNG. tools/balance builds and runs it.
//   drift_balance [minutes (120)] [png path (none)] [seed (1)] [--rewards LIST]
// --rewards plays the player with reward habits ("none" or any of boosts,vip,augments joined by
// commas), writes no curve and ends with a "habits" line: gold a second earned over the 10 minutes
// before 60 and 120 minutes, over the last minute before them, and the outposts' income at them (0
// for minutes not played), and a line of what the habits did.
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "CurvePlot.h"
#include "scene/PacingRun.h"

using namespace drift;

int main(int argc, char** argv) {
    std::vector<std::string> args;
    std::optional<test::RewardHabits> habits;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg != "--rewards") {
            args.push_back(arg);
            continue;
        }
        if (i + 1 >= argc || !(habits = test::RewardHabits::Parse(argv[i + 1]))) {
            std::fprintf(stderr, "drift_balance: --rewards takes none or boosts,vip,augments (any of them, by commas)\n");
            return 2;
        }
        ++i;
    }
    const double minutes = args.size() > 0 ? std::atof(args[0].c_str()) : 120;
    const std::string png = args.size() > 1 && !habits ? args[1] : "";
    const uint64_t seed = args.size() > 2 ? std::strtoull(args[2].c_str(), nullptr, 10) : 1;
    if (minutes <= 0) {
        std::fprintf(stderr, "drift_balance: minutes must be above 0\n");
        return 2;
    }

    test::PacingRun run(seed, habits.value_or(test::RewardHabits{}));
    std::printf("Seed %llu, %.0f taps a second, researching%s%s.\n\n%s\n", (unsigned long long)seed, test::PacingRun::kTapsPerSecond,
                habits ? ", reward habits: " : "", habits ? habits->Name().c_str() : "", test::PacingRun::kHeader);
    run.PlayTo(int(minutes), [](const std::string& row) {
        std::printf("%s\n", row.c_str());
        std::fflush(stdout);
    });
    if (run.EarnedAt(30) > 0 && run.Minutes() > 30)
        std::printf("\nEarned at the end / at 30 min: %.1f times\n", run.EarnedAt(run.Minutes()) / run.EarnedAt(30));
    std::printf("%s\n", run.RingLine().c_str());
    if (habits) {
        const test::RewardCounts& c = run.Player().Rewards();
        std::printf("habits %s earned51-60 %.0f earned111-120 %.0f earned60 %.0f earned120 %.0f income60 %.0f income120 %.0f\n",
                    habits->Name().c_str(), run.EarnedOver(60, 10), run.EarnedOver(120, 10), run.EarnedAt(60), run.EarnedAt(120),
                    run.IncomeAt(60), run.IncomeAt(120));
        std::printf("UFO boosts %d, bonuses %d, VIP levels %d, debris %d, achievement tiers %d, vault claims %d, augments crafted %d, "
                    "fitted %d\n",
                    c.ufoBoosts, c.bonuses, c.vipLevels, c.debris, c.achievementGems, c.vaultClaims, c.crafted, c.fitted);
    }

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
