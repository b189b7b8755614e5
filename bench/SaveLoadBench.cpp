// Saving the late field through SaveManager to the real file store (FileSaveStore: JSON written to a
// temporary file, flushed and renamed over the old one), and loading it from that file into a new
// main scene: the scene built from data/ and its first frame, in which the save manager loads.
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "console/ProgramServices.h"
#include "core/SaveManager.h"
#include "field/GameManager.h"
#include "platform/engine/Scene.h"
#include "platform/services/Clock.h"
#include "scene/LateField.h"
#include "scene/MainScene.h"

namespace {

namespace fs = std::filesystem;

// A data folder of its own for the run, removed at exit.
struct BenchFolder {
    fs::path path;
    BenchFolder() {
        std::string pattern = (fs::temp_directory_path() / "drift-bench-save-XXXXXX").string();
        if (mkdtemp(pattern.data())) path = pattern;
    }
    ~BenchFolder() {
        std::error_code ec;
        if (!path.empty()) fs::remove_all(path, ec);
    }
};

BenchFolder& Folder() {
    static BenchFolder folder;
    return folder;
}

std::unique_ptr<drift::Scene> SceneOverFolder(uint64_t seed) {
    std::string warning;
    const drift::DateTime start = drift::DateTime::FromParts(2026, 1, 1, 12, 0, 0);
    auto scene = std::make_unique<drift::Scene>(seed);
    scene->SetServices(drift::ProgramServices::Make(Folder().path, std::make_unique<drift::ManualClock>(start),
                                                    std::make_unique<drift::ManualClock>(start), warning));
    drift::BuildMainScene(*scene);
    scene->Step(0);
    return scene;
}

// The late field over the bench folder, saved once so the load benchmark finds its file.
drift::Scene& SavedField() {
    static std::unique_ptr<drift::Scene> scene = [] {
        auto s = SceneOverFolder(3);
        drift::LateField::Populate(*s);
        s->MakeActive();
        drift::SaveManager* saves = s->Instance<drift::SaveManager>();
        if (saves) saves->Save();
        // The load benchmark's scenes stand for later processes on the same folder.
        s->services().folderLock.reset();
        return s;
    }();
    return *scene;
}

void BM_SaveLateField(benchmark::State& state) {
    drift::Scene& scene = SavedField();
    scene.MakeActive();
    drift::SaveManager* saves = scene.Instance<drift::SaveManager>();
    for (auto _ : state) {
        if (!saves->Save()) {
            state.SkipWithError("the save failed");
            break;
        }
    }
    state.counters["file_kB"] = double(fs::file_size(Folder().path / "Drift1" / "saveData.txt")) / 1024.0;
}
BENCHMARK(BM_SaveLateField)->Repetitions(15)->Unit(benchmark::kMillisecond);

void BM_LoadLateField(benchmark::State& state) {
    SavedField();
    for (auto _ : state) {
        std::unique_ptr<drift::Scene> loaded = SceneOverFolder(4);
        state.PauseTiming();
        drift::GameManager* game = loaded->Instance<drift::GameManager>();
        if (!game || game->GetOutpostCount() != 60 || game->AsteroidCount() != 150) {
            state.SkipWithError("the loaded scene does not hold the late field");
            break;
        }
        loaded.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadLateField)->Repetitions(15)->Unit(benchmark::kMillisecond);

}  // namespace
