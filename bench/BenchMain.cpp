// drift_bench: runs every benchmark and prints the targets table (see TargetTable). Takes Google
// Benchmark's flags (--benchmark_filter, --benchmark_out=FILE for every run in JSON, ...). Exits 1
// when a target is missed or a benchmark failed.
#include <iostream>

#include <benchmark/benchmark.h>

#include "TargetTable.h"

namespace {

// Each row becomes one line of the printed table, in this order. Names must match letter for
// letter: a wrong benchmark name shows as "not run" and fails nothing, while a counter the run
// lacks is an error and fails. Two rows may read the same figure, as the 0.25 ms and 0.08 ms rows
// of BM_LateFieldFrame do: a median of 0.1 ms passes the first and fails the second. Such rows
// need the same unit, because they share one stored median.
const std::vector<drift::BenchTarget> kTargets = {
    {"BM_LateFieldFrame", "one frame of a late field (150 asteroids, 60 outposts x 12 ships)", "", 0.25, "ms"},
    {"BM_LateFieldFrame", "the same frame, logic target for an idle game (720 ships)", "", 0.08, "ms"},
    {"BM_LateFieldFrameUpgradesOpen", "the same frame, upgrades screen open at levels near 500", "", 0.35, "ms"},
    {"BM_LateFieldFrameResearching", "the same frame, a research running with the research screen open", "", 0.25, "ms"},
    {"BM_LateFieldFrameResearchingAchievementsOpen", "the same frame, a research running with the achievements screen open", "", 0.25, "ms"},
    {"BM_LateFieldFrameAugmentsFitted", "the same frame, every open augment slot fitted, the augment window open", "", 0.25, "ms"},
    {"BM_LateFieldFrameBurstsInFlight", "the same frame with 200 burst pictures in flight (a 5-coin burst every third frame)", "", 0.3, "ms"},
    {"BM_LateFieldFrameBoosted", "the same frame, a UFO boost and the double-income bonus running over fitted augments, a UFO crossing", "", 0.25, "ms"},
    {"BM_SaveLateField", "save of that field through SaveManager to the file store", "", 5, "ms"},
    {"BM_LoadLateField", "load of that field from the file into a new scene", "", 10, "ms"},
    {"BM_CurrencyToString", "CurrencyToString of a mixed table, per call", "", 150, "ns"},
    {"BM_ExpeditionOddsLargest", "chance of victory of the largest challenge (five dice of 18 faces)", "", 50, "us"},
    {"BM_HeadlessFirstState", "drift --headless to the reply of the first state, new game", "", 60, "ms"},
    {"BM_HeadlessFirstState", "peak memory of that run", "peak_MB", 64, "MB"},
    {"BM_WindowUnderXvfb", "window under Xvfb (OpenGL, llvmpipe), 20 outposts x 12 ships, 60 fps: CPU playing", "playing_cpu_pct", 62, "% of a core"},
    {"BM_WindowUnderXvfb", "the same window with the options screen open over the blurred field", "screen_cpu_pct", 62, "% of a core"},
    {"BM_WindowUnderXvfb", "the same window unfocused (game paused): CPU", "unfocused_cpu_pct", 1, "% of a core"},
    {"BM_WindowUnderXvfb30", "the same window at the 30 fps preference: CPU playing", "playing_cpu_pct", 58, "% of a core"},
    {"BM_WindowUnderXvfb", "peak memory under Xvfb, reported: llvmpipe's libLLVM and GL buffers (out of the game's reach) included", "peak_MB", 150, "MB"},
    {"BM_WindowUnderXvfb", "its own memory there at the end (RssAnon: the game's heap and textures plus llvmpipe's buffers)", "anon_MB", 64, "MB"},
    {"BM_WindowOffscreen", "peak memory of the window program offscreen (GNU time's max RSS: own memory and the shared libraries' resident pages)", "peak_MB", 35, "MB"},
    {"BM_WindowOffscreen", "its own memory at the end (RssAnon: heap, textures, window surface; no shared libraries)", "anon_MB", 25, "MB"},
    {"BM_DrawLateField", "drawing, late field, software renderer p95 < 5 ms (540x960 offscreen, 300 frames)", "p95_ms", 5, "ms"},
};

}  // namespace

int main(int argc, char** argv) {
    // Takes the library's own flags out of argv, so it must run before the check for leftovers.
    benchmark::Initialize(&argc, argv);
    // Whatever is still in argv here is an unknown or mistyped flag; status 2 keeps that apart
    // from the 1 of a missed target.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    drift::TargetTable table(kTargets, std::cout);
    // Passing the table replaces the library's console output. It receives the runs as they
    // finish, and its Finalize, called at the end, sets the verdict read below.
    benchmark::RunSpecifiedBenchmarks(&table);
    benchmark::Shutdown();
    // The verdict starts out false and only Finalize can make it true, so a run that ends without
    // reaching Finalize also returns 1.
    return table.AllPassed() ? 0 : 1;
}
