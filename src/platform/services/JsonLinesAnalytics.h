#pragma once
// The desktop's analytics back end: it sends nothing anywhere. Each event is appended to a file as
// one JSON line, {"time": "2026-01-01T12:00:00.000Z", "name": "WatchAd", "parameters": {"AdType":
// "UFOBoost"}}, parameters in the order given (a repeated name keeps its last value). When a line
// would take the file past maxBytes, the file is first renamed to <stem>.1<ext> (replacing an older
// one) and a new one begun. The check reports Available when the file can be opened for appending.
// The last kRecentKept events written are also kept in memory (the console shows them).
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/services/Analytics.h"

namespace drift {

class JsonLinesAnalytics : public IAnalytics {
public:
    static constexpr uintmax_t kMaxBytes = 1024 * 1024;
    static constexpr size_t kRecentKept = 100;
    using Timestamp = std::function<std::string()>;

    // timestamp: the "time" of each line; by default the system clock in UTC, to the millisecond.
    explicit JsonLinesAnalytics(std::filesystem::path file, uintmax_t maxBytes = kMaxBytes, Timestamp timestamp = {});

    void CheckDependencies(std::function<void(AnalyticsDependencyStatus)> done) override;
    const AnalyticsApp* DefaultApp() const override { return &app_; }
    // Throws std::runtime_error naming the file when the line cannot be written.
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;

    const std::filesystem::path& file() const { return file_; }
    std::filesystem::path RotatedFile() const;
    static std::string UtcNow();
    const std::deque<RecordingAnalytics::Event>& Recent() const { return recent_; }

private:
    void RotateFor(uintmax_t lineBytes);

    std::filesystem::path file_;
    uintmax_t maxBytes_;
    Timestamp timestamp_;
    AnalyticsApp app_{"drift-desktop"};
    std::deque<RecordingAnalytics::Event> recent_;
};

}  // namespace drift
