// drift_field_save DIR OUTPOSTS SHIPS   writes the save of a field with that many outposts (on the
//                                       rocks nearest the centre, each with SHIPS ships in its slots)
// drift_field_save DIR late             writes the save of the benchmarks' late field (LateField)
// into the data folder DIR, for measuring the front-end on it: drift --frame-stats N --data-dir DIR.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>

#include "../frontend/MidGame.h"
#include "console/ProgramServices.h"
#include "core/SaveManager.h"
#include "field/GameManager.h"
#include "scene/LateField.h"
#include "scene/MainScene.h"

namespace {

std::unique_ptr<drift::Services> Files(const char* dir) {
    std::string warning;
    auto services = drift::ProgramServices::Make(dir, drift::ProgramServices::SystemTrustedClock(),
                                                 drift::ProgramServices::SystemLocalClock(), warning);
    // A mid-game field: its player is long past the tutorial.
    services->settings.newGameTutorial = false;
    return services;
}

std::unique_ptr<drift::Scene> Late(const char* dir) {
    auto scene = std::make_unique<drift::Scene>(1);
    scene->SetServices(Files(dir));
    drift::BuildMainScene(*scene);
    scene->Step(0);
    drift::Scene::ActiveScope active(*scene);
    drift::LateField::Populate(*scene);
    return scene;
}

}  // namespace

int main(int argc, char** argv) {
    const bool late = argc == 3 && std::string(argv[2]) == "late";
    if (argc != 4 && !late) {
        std::fprintf(stderr, "usage: drift_field_save DIR OUTPOSTS SHIPS | drift_field_save DIR late\n");
        return 2;
    }
    try {
        const int wanted = late ? 0 : std::atoi(argv[2]);
        auto scene = late ? Late(argv[1]) : drift::MidGame::Build(wanted, std::atoi(argv[3]), 5, 11, Files(argv[1]));
        drift::Scene::ActiveScope active(*scene);
        const int built = drift::GameManager::Instance()->GetOutpostCount();
        if (built < wanted) {
            std::fprintf(stderr, "drift_field_save: only %d of the %d outposts could be built; nothing saved\n", built, wanted);
            return 1;
        }
        drift::SaveManager* saves = scene->Instance<drift::SaveManager>();
        if (!saves || !saves->Save()) {
            std::fprintf(stderr, "drift_field_save: the field could not be saved\n");
            return 1;
        }
        std::printf("drift_field_save: %d outposts saved in %s\n", built, argv[1]);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "drift_field_save: %s\n", e.what());
        return 1;
    }
}
