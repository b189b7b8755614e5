#pragma once
// The console's reach into the tutorial's presentation: the banner, the character and its
// typewriter, the highlight screen and the older overlay, every public operation; object targets
// are given as paths ("Field/Asteroids/Asteroid1", "Canvas/HUD/ShopButton"). ShowGoal, Say and the
// Add... operations put a display, a line or a named highlight of the caller's own into the tables,
// so a stage's presentation can be shown without the stage machine. The "tutorialView" state section:
// banner (shown, texts, counter, fill, scale), character (shown, line, characters typed, typing,
// continue button) and highlight (target path, mode, radius, current radius, point, drawn).
namespace drift {

class OperationRegistry;
class SnapshotRegistry;

class TutorialViewBindings {
public:
    static void Register(OperationRegistry& operations, SnapshotRegistry& snapshots);
};

}  // namespace drift
