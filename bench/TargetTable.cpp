/*
 * Turns the library's stream of runs into one pass/fail table. Keep stores usable figures by
 * benchmark and counter as the runs come in, and Finalize looks them up again target by target, so
 * both must build the key the same way. Times pass through seconds on their way from the
 * benchmark's unit to the target's, while counters are taken as they are. Nothing is judged before
 * Finalize, which also settles what AllPassed returns.
 */
#include "TargetTable.h"

#include <cstdio>
#include <fstream>
#include <thread>

namespace drift {

namespace {
std::string Key(const std::string& benchmark, const std::string& counter) { return benchmark + "|" + counter; }

// Picks the decimals by size: 123.4 gives "123", 12.34 gives "12.3" and 0.2468 gives "0.247". The
// rounding is for show only: 0.2504 ms prints as 0.25 ms yet misses a limit of 0.25 ms.
std::string Figure(double v, const std::string& unit) {
    char buf[64];
    std::snprintf(buf, sizeof buf, v >= 100 ? "%.0f %s" : v >= 10 ? "%.1f %s" : "%.3g %s", v, unit.c_str());
    return buf;
}
std::string Limit(double v, const std::string& unit) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%g %s", v, unit.c_str());
    return buf;
}

// "model name" of the first processor in /proc/cpuinfo, or empty.
std::string CpuModel() {
    std::ifstream in("/proc/cpuinfo");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("model name", 0) == 0) {
            const size_t colon = line.find(':');
            return colon == std::string::npos ? "" : line.substr(line.find_first_not_of(' ', colon + 1));
        }
    return "";
}
}  // namespace

bool TargetTable::ReportContext(const Context& context) {
    cores_ = context.cpu_info.num_cpus;
    if (cores_ <= 0) cores_ = int(std::thread::hardware_concurrency());
    return true;
}

double TargetTable::Seconds(double value, benchmark::TimeUnit unit) {
    switch (unit) {
        case benchmark::kNanosecond:
            return value * 1e-9;
        case benchmark::kMicrosecond:
            return value * 1e-6;
        case benchmark::kMillisecond:
            return value * 1e-3;
        case benchmark::kSecond:
            return value;
    }
    return value;
}

double TargetTable::FromSeconds(double seconds, const std::string& unit) {
    if (unit == "ns") return seconds * 1e9;
    if (unit == "us") return seconds * 1e6;
    if (unit == "ms") return seconds * 1e3;
    return seconds;
}

// A median aggregate wins over single runs; a benchmark run once (no aggregates) counts as is.
void TargetTable::Keep(const Run& run) {
    // The bare function name, without the iteration and repetition suffixes of the full run name,
    // so it can equal the target's.
    const std::string name = run.run_name.function_name;
    const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
    const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
    for (const BenchTarget& t : targets_) {
        // The loop goes on after a match, since several targets can read one benchmark.
        if (t.benchmark != name) continue;
        Measured& m = measured_[Key(t.benchmark, t.counter)];
        if (run.error_occurred) {
            // An error in any repetition stays: Finalize looks at errors before medians, so a
            // later median cannot hide it.
            m.error = run.error_message;
            continue;
        }
        if (!median && !single) continue;
        if (t.counter.empty()) {
            // A benchmark with no unit set reports nanoseconds: 42000 ns becomes 4.2e-5 s, then 42
            // for a target in us.
            m.median = FromSeconds(Seconds(run.GetAdjustedRealTime(), run.time_unit), t.unit);
        } else if (auto c = run.counters.find(t.counter); c != run.counters.end()) {
            m.median = c->second.value;
        } else {
            m.error = "no counter " + t.counter;
        }
    }
}

void TargetTable::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) Keep(run);
}

void TargetTable::Finalize() {
    allPassed_ = true;
    const std::string model = CpuModel();
    out_ << "Drift benchmarks, medians, on " << cores_ << " cores" << (model.empty() ? "" : " (" + model + ")") << "\n\n";
    out_ << "| benchmark | median | target | result |\n|---|---|---|---|\n";
    for (const BenchTarget& t : targets_) {
        auto it = measured_.find(Key(t.benchmark, t.counter));
        std::string median = "not run", verdict = "-";  // left out by a filter
        // Must be tested before the general error case, which would turn it into FAIL; here the
        // verdict stays "-".
        if (it != measured_.end() && it->second.error.rfind("not measured", 0) == 0) {
            median = it->second.error;  // what the machine lacks, e.g. no X server to open a window on
        } else if (it != measured_.end() && !it->second.error.empty()) {
            median = "error: " + it->second.error;
            verdict = "FAIL";
        } else if (it != measured_.end()) {
            median = Figure(it->second.median, t.unit);
            // A median exactly at the limit passes; a NaN compares false and fails.
            verdict = it->second.median <= t.limit ? "pass" : "FAIL";
        }
        if (verdict == "FAIL") allPassed_ = false;
        out_ << "| " << t.label << " | " << median << " | <= " << Limit(t.limit, t.unit) << " | " << verdict << " |\n";
    }
    out_.flush();
}

}  // namespace drift
