#pragma once
// A console command that cannot run as given. The message is the whole error text of the reply and
// already names the command, the argument and the problem.
#include <stdexcept>

namespace drift {

struct ConsoleError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace drift
