/*
 * Appends each event to a local file as one JSON line. LogEvent builds the whole line first, lets
 * RotateFor move a full file away, then opens the file, writes and remembers the event. The file
 * is opened anew for each event, so none is held open across the rename.
 */
#include "platform/services/JsonLinesAnalytics.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include <nlohmann/json.hpp>

namespace drift {

namespace fs = std::filesystem;

JsonLinesAnalytics::JsonLinesAnalytics(fs::path file, uintmax_t maxBytes, Timestamp timestamp)
    : file_(std::move(file)), maxBytes_(maxBytes), timestamp_(timestamp ? std::move(timestamp) : Timestamp(&UtcNow)) {}

std::string JsonLinesAnalytics::UtcNow() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t secs = system_clock::to_time_t(now);
    const int millis = int(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
    std::tm utc{};
    gmtime_r(&secs, &utc);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, millis);
    return text;
}

fs::path JsonLinesAnalytics::RotatedFile() const {
    fs::path rotated = file_;
    rotated.replace_filename(file_.stem().string() + ".1" + file_.extension().string());
    return rotated;
}

void JsonLinesAnalytics::CheckDependencies(std::function<void(AnalyticsDependencyStatus)> done) {
    // Append mode creates a missing file and leaves existing lines alone.
    std::ofstream probe(file_, std::ios::app);
    if (done) done(probe ? AnalyticsDependencyStatus::Available : AnalyticsDependencyStatus::UnavailablePermission);
}

void JsonLinesAnalytics::RotateFor(uintmax_t lineBytes) {
    std::error_code ec;
    const uintmax_t size = fs::file_size(file_, ec);
    // A missing file has nothing to rotate. An empty one is kept even for a line longer than
    // maxBytes_, which is then written whole. With a limit of 1000 and 950 bytes on disk, a
    // 50-byte line still fits and a 51-byte line rotates.
    if (ec || size == 0 || size + lineBytes <= maxBytes_) return;
    fs::rename(file_, RotatedFile(), ec);
    if (ec) throw std::runtime_error("cannot rotate " + file_.string() + ": " + ec.message());
}

void JsonLinesAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (const AnalyticsParameter& p : parameters)
        std::visit([&](const auto& v) { values[p.name] = v; }, p.value);
    nlohmann::ordered_json line = {{"time", timestamp_()}, {"name", name}, {"parameters", values}};
    // Bad text (not UTF-8) is replaced rather than failing the event.
    const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    RotateFor(text.size());
    std::ofstream out(file_, std::ios::app | std::ios::binary);
    if (!out) throw std::runtime_error("cannot open " + file_.string() + " for appending");
    out << text;
    // The write is buffered, so a full disk may only show at the flush; the check must follow it.
    out.flush();
    if (!out) throw std::runtime_error("cannot write to " + file_.string());
    // Reached only after a successful write, so a failed event is not in recent_.
    recent_.push_back({name, parameters});
    if (recent_.size() > kRecentKept) recent_.pop_front();
}

}  // namespace drift
