#pragma once
// A late game on the main scene, played there through the managers' own operations: the benchmarks
// measure it and tests reuse it. The field gets the sensor rings of the data and then wider rings of
// the same kind until it holds `asteroids` rocks, all scanned; outposts on the first `outposts` rocks,
// each upgraded to the top level with all 12 slots filled (ship types in turn); every ship type
// unlocked at a level near `shipLevel` (type i at shipLevel - i); the cargo research done through the
// research manager; the tutorial finished; then the
// field runs `warmUpSeconds` so every ship is on its trip loop and cargo runs are under way.
#include <cstdint>

#include "fleet/ResearchType.h"
#include "platform/engine/Scene.h"

namespace drift {

struct LateFieldOptions {
    int asteroids = 150;
    int outposts = 60;
    int32_t shipLevel = 500;  // with the hold and engines at their last research level, most ships are busy mining
    // Research levels of the cargo hold and the cargo ships' engines; below 0: the item's last level.
    // Set on the research manager's items, so a save of the field keeps them.
    int32_t cargoCapacityLevel = -1;
    int32_t cargoSpeedLevel = -1;
    double warmUpSeconds = 60;
};

class LateField {
public:
    static constexpr int kRingWidth = 18;  // distance band of each added ring
    static constexpr int kRingGap = 2;     // between one ring's band and the next

    // Brings a started main scene (built, and stepped once so its save or defaults loaded) to a late
    // game. Throws std::runtime_error when the scene lacks a manager, when
    // outposts > asteroids, or when a purchase the set-up pays for does not go through.
    static void Populate(Scene& scene, const LateFieldOptions& options = {});

    // Mining ships of every outpost that are on their trip loop.
    static int RunningShips(Scene& scene);
    // Fits a legendary augment (the four effects in turn) into every open augment slot of every
    // outpost, through the stock as a player would; answers how many were fitted.
    static int FitEveryAugmentSlot(Scene& scene);
    // Outposts whose cargo ship is carrying a load to the station now.
    static int CargoRunsUnderWay(Scene& scene);
    // After the data's last sensor ring: rings further out, each two rocks larger than the one
    // before, with the outermost ring's composition, until the field holds `asteroids` (unscanned).
    static void AddOuterRings(int asteroids);

private:
    static void GrowField(int asteroids);
    static void BuildOutposts(int outposts);
    static void BuyFleet(int32_t shipLevel, int ships);
    static void FillSlots();
    static void Research(ResearchType type, int32_t level);
};

}  // namespace drift
