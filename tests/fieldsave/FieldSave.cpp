// drift_field_save DIR OUTPOSTS SHIPS: writes the save of a field with that many outposts (on the
// rocks nearest the centre, each with SHIPS ships in its slots) into the data folder DIR, for
// measuring the front-end on it: drift --frame-stats N --data-dir DIR.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "../frontend/MidGame.h"
#include "console/ProgramServices.h"
#include "core/SaveManager.h"
#include "field/GameManager.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: drift_field_save DIR OUTPOSTS SHIPS\n");
        return 2;
    }
    std::string warning;
    auto services = drift::ProgramServices::Make(argv[1], std::make_unique<drift::SystemClock>(),
                                                 std::make_unique<drift::SystemClock>(), warning);
    auto scene = drift::MidGame::Build(std::atoi(argv[2]), std::atoi(argv[3]), 5, 11, std::move(services));
    drift::Scene::ActiveScope active(*scene);
    drift::SaveManager* saves = scene->Instance<drift::SaveManager>();
    if (!saves || !saves->Save()) {
        std::fprintf(stderr, "drift_field_save: the field could not be saved\n");
        return 1;
    }
    std::printf("drift_field_save: %d outposts saved in %s\n", drift::GameManager::Instance()->GetOutpostCount(), argv[1]);
    return 0;
}
