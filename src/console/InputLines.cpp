/*
 * Turns the bytes of a file descriptor into lines. Wait polls for at most the timeout, then makes
 * a single read, and what follows the last newline stays in pending_ until a later read completes
 * it.
 */
#include "console/InputLines.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace drift {

std::vector<std::string> InputLines::Wait(std::chrono::nanoseconds timeout) {
    std::vector<std::string> lines;
    if (ended_) return lines;
    using namespace std::chrono;
    // A timeout of 16666667 ns becomes 17 ms and 1 ns becomes 1 ms, while zero stays zero.
    const auto ms = duration_cast<milliseconds>(timeout + nanoseconds(999999));  // round up: never spin
    pollfd p{fd_, POLLIN, 0};
    // A negative timeout would make poll wait forever, hence the floor of 0.
    int n = ::poll(&p, 1, int(std::max<milliseconds::rep>(0, ms.count())));
    if (n < 0) return lines;  // interrupted by a signal: the caller looks at its stop flag
    if (n == 0) return lines;
    if (p.revents & POLLNVAL) {
        ended_ = true;
        return lines;
    }
    ReadAvailable(lines);
    return lines;
}

void InputLines::ReadAvailable(std::vector<std::string>& lines) {
    char buf[4096];
    ssize_t n = ::read(fd_, buf, sizeof buf);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) return;
    // End of input and lasting read errors end the same way.
    if (n <= 0) {
        ended_ = true;
        if (!pending_.empty()) lines.push_back(std::move(pending_));
        pending_.clear();
        return;
    }
    pending_.append(buf, size_t(n));
    TakeLines(lines);
}

void InputLines::TakeLines(std::vector<std::string>& lines) {
    size_t start = 0;
    for (size_t nl; (nl = pending_.find('\n', start)) != std::string::npos; start = nl + 1) {
        std::string line = pending_.substr(start, nl - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
    }
    pending_.erase(0, start);
}

}  // namespace drift
