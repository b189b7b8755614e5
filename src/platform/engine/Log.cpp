/*
 * Keeps the latest lines up to capacity_, dropping the oldest first, and passes each new line to
 * sink_ if one is set.
 */
#include "platform/engine/Log.h"

#include <cstdio>

namespace drift {

void Log::Write(LogLevel level, std::string_view text) {
    lines_.push_back({level, std::string(text)});
    while (lines_.size() > capacity_) lines_.pop_front();
    if (sink_) sink_(lines_.back());
}

std::vector<std::string> Log::Texts() const {
    std::vector<std::string> out;
    out.reserve(lines_.size());
    for (auto& l : lines_) out.push_back(l.text);
    return out;
}

bool Log::Contains(std::string_view text) const { return Count(text) > 0; }

size_t Log::Count(std::string_view text) const {
    size_t n = 0;
    // Counts lines, not occurrences: a line that holds the text twice adds one.
    for (auto& l : lines_) n += l.text.find(text) != std::string::npos;
    return n;
}

void Log::WriteToStderr(const LogLine& line) {
    if (line.level == LogLevel::Info)
        std::fprintf(stderr, "%s\n", line.text.c_str());
    else
        std::fprintf(stderr, "%s: %s\n", LogLevelName(line.level), line.text.c_str());
}

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    // Reached only by a value outside the enumerators, so that the result is a valid string even
    // then.
    return "info";
}

}  // namespace drift
