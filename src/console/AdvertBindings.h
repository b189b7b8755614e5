#pragma once
// The console's reach into rewarded adverts and analytics: every public operation of the advert hub,
// its adapters, the house advert, the developer test panel, the placements' contract and the
// analytics manager; the "adverts" and "analytics" state sections; and the `ad` command, which
// plays what the viewer does with the scripted network's advert on screen.
//
// ShowAd from the console hands the adapter a callback that writes each result into the "adverts"
// section's "results"; AdPlacement.Offer grants nothing but writes the placement into "granted".
namespace drift {

class HeadlessConsole;
class OperationRegistry;
class SnapshotRegistry;

class AdvertBindings {
public:
    static void Register(OperationRegistry& operations, SnapshotRegistry& snapshots);
    static void RegisterCommands(HeadlessConsole& console);
};

}  // namespace drift
