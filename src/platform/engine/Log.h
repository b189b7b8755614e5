#pragma once
// The engine's log: information, warning and error lines. Every line is kept (up to a cap) so tests
// and the console can read them; an optional sink echoes them (the console sends them to stderr).
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace drift {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    using Sink = std::function<void(const LogLine&)>;

    void Info(std::string_view text) { Write(LogLevel::Info, text); }
    void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    void Error(std::string_view text) { Write(LogLevel::Error, text); }
    void Write(LogLevel level, std::string_view text);

    const std::deque<LogLine>& Lines() const { return lines_; }
    std::vector<std::string> Texts() const;
    // Whether some line contains the given text.
    bool Contains(std::string_view text) const;
    size_t Count(std::string_view text) const;
    void Clear() { lines_.clear(); }

    void SetSink(Sink sink) { sink_ = std::move(sink); }
    // The programs' sink: information as it is, warnings and errors behind their level, on stderr.
    static void WriteToStderr(const LogLine& line);
    void SetCapacity(size_t n) { capacity_ = n; }

private:
    std::deque<LogLine> lines_;
    size_t capacity_ = 10000;
    Sink sink_;
};

const char* LogLevelName(LogLevel level);

}  // namespace drift
