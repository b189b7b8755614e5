#pragma once
// Runs a console script with expectations, as the scenario tests do. A script is console commands,
// one a line, plus comment lines. Expectations are comment lines about the reply of the command
// before them:
//   #expect /frames 60               the value at a JSON pointer equals a JSON value
//   #expect-near /time 1.5 [0.001]   a number within a tolerance (default 1e-6, relative above 1)
//   #expect-error [unknown command]  the command failed (and its error contains the text)
// Every command must succeed unless an #expect-error follows it. Other '#' lines are comments;
// a line starting "#expect" that is none of the above is refused so a typo cannot pass silently.
// The end of the script is the end of input: the quit path runs. So does the console's interrupt
// (SIGINT, SIGTERM), which ends the running step and fails the scenario.
#include <iosfwd>
#include <string>
#include <string_view>

namespace drift {

class HeadlessConsole;

struct ScenarioResult {
    bool passed = true;
    std::string message;  // "name:line: problem" for the first unmet expectation
    int commands = 0;
    int checks = 0;
};

class ScenarioRunner {
public:
    // transcript, when given, receives each command line and its reply line.
    static ScenarioResult Run(std::istream& script, std::string_view name, HeadlessConsole& console,
                              std::ostream* transcript = nullptr);
};

}  // namespace drift
