#pragma once
// SIGINT and SIGTERM ask the window's loop to quit (the game then saves). The flag a signal handler
// sets is the one process-wide state the program keeps: a handler can reach nothing else.
namespace drift {

class StopSignals {
public:
    static void Install();
    static bool Requested();
};

}  // namespace drift
