#pragma once
// The benchmarks' verdict: a reporter that keeps each benchmark's median (across its repetitions) and,
// at the end, prints one Markdown table of benchmark, median, target and pass/fail with the machine's
// core count. A target reads either the real time per iteration or one of the run's counters.
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace drift {

struct BenchTarget {
    std::string benchmark;  // the registered name, e.g. "BM_LateFieldFrame"
    std::string label;      // what the table calls it
    std::string counter;    // empty: real time per iteration; else a counter of the run
    double limit = 0;       // in unit
    std::string unit;       // "ns", "us", "ms", "s" for times; anything for a counter (printed as is)
};

class TargetTable : public benchmark::BenchmarkReporter {
public:
    TargetTable(std::vector<BenchTarget> targets, std::ostream& out) : targets_(std::move(targets)), out_(out) {}

    bool ReportContext(const Context& context) override;
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

    // After Finalize: whether every target that ran was met (a benchmark left out by a filter shows
    // "not run" and fails nothing; one that failed to run fails, except with an error starting "not
    // measured", which shows that error and fails nothing).
    bool AllPassed() const { return allPassed_; }

private:
    struct Measured {
        double median = 0;  // in the target's unit
        std::string error;
    };
    static double Seconds(double value, benchmark::TimeUnit unit);
    static double FromSeconds(double seconds, const std::string& unit);
    void Keep(const Run& run);

    std::vector<BenchTarget> targets_;
    std::ostream& out_;
    std::map<std::string, Measured> measured_;  // "benchmark|counter"
    int cores_ = 0;
    bool allPassed_ = false;
};

}  // namespace drift
