#pragma once
// The daily reward's and the vault's console operations and their "daily" and "vault" state
// sections, and the `clock` command that moves one headless clock on its own (the local calendar
// either way, the trusted clock only forward: it never runs back).
namespace drift {

class HeadlessConsole;
class OperationRegistry;
class SnapshotRegistry;

class RewardsCalendarBindings {
public:
    static void Register(OperationRegistry& operations, SnapshotRegistry& snapshots);
    static void RegisterCommands(HeadlessConsole& console);
};

}  // namespace drift
