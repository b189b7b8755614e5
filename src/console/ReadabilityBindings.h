#pragma once
// The console's reach into the readability preferences: every public operation of ReadabilityMenu,
// plus ReadabilityMenu.SetScale (a percentage of the steps), SetHighContrast and SetReducedMotion
// (each written at once, as the screen's switches do), and the "readability" state section (the
// preferences, the size line and the switches as shown).
namespace drift {

class OperationRegistry;
class SnapshotRegistry;

class ReadabilityBindings {
public:
    static void Register(OperationRegistry& operations, SnapshotRegistry& snapshots);
};

}  // namespace drift
