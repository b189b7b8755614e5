#pragma once
// Lines from a file descriptor (standard input) without blocking the frame loop: Wait() sleeps until
// input arrives or the timeout passes, and returns the complete lines read so far.
#include <chrono>
#include <string>
#include <vector>

namespace drift {

class InputLines {
public:
    explicit InputLines(int fd) : fd_(fd) {}

    // Returns early, possibly with no lines, when a signal interrupts the wait. At the end of the
    // input a last line without newline is returned too, and ended() becomes true.
    std::vector<std::string> Wait(std::chrono::nanoseconds timeout);
    bool ended() const { return ended_; }

private:
    void ReadAvailable(std::vector<std::string>& lines);
    void TakeLines(std::vector<std::string>& lines);

    int fd_;
    bool ended_ = false;
    std::string pending_;
};

}  // namespace drift
