#pragma once
// The console's reach into the options screen, the feedback form and the splash: every public
// operation of OptionsMenu, FeedbackMenu and SplashScreen, plus FeedbackMenu.SetComment (the typing a
// player does in the comment box) and SelectRating (a tap on star N, 0 for none); the "options" state
// section (the switches and their preferences, the links and the URLs opened, the feedback form, its
// posts as the headless web form recorded them, and the splash).
namespace drift {

class OperationRegistry;
class SnapshotRegistry;

class OptionsBindings {
public:
    static void Register(OperationRegistry& operations, SnapshotRegistry& snapshots);
};

}  // namespace drift
