/*
 * Exercises an analytics sink that appends each event to a file as one JSON object a line and
 * moves the full file aside when the next line would not fit. Each test gives the sink a path in
 * its own temporary folder, logs through it, then reads the files back from disk. Most pass a
 * clock that returns fixed text, so whole lines and their sizes are predictable.
 */
#include "platform/services/JsonLinesAnalytics.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/TempDir.h"

namespace drift {
namespace {

// A file that cannot be opened gives an empty list rather than an error, so callers check the
// count or emptiness before they index.
std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

TEST(JsonLinesAnalytics, AppendsOneLineAnEventWithItsTimeNameAndParametersInOrder) {
    test::TempDir dir;
    JsonLinesAnalytics sink(dir / "analytics.jsonl", JsonLinesAnalytics::kMaxBytes, [] { return std::string("T"); });
    // Starts at a value other than the expected one, so a callback that never ran, or ran only
    // after the call returned, fails the check.
    AnalyticsDependencyStatus status = AnalyticsDependencyStatus::UnavailableOther;
    sink.CheckDependencies([&](AnalyticsDependencyStatus s) { status = s; });
    EXPECT_EQ(status, AnalyticsDependencyStatus::Available);
    sink.LogEvent("Purchase", {{"PurchaseID", std::string("gems \"big\"")}, {"GemCost", 40.5}});
    sink.LogEvent("NewShipUnlock", {{"ShipIndex", int64_t(3)}});
    const auto lines = Lines(dir / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    // Compared as text, not as parsed JSON, because parsing would hide a change in the order of
    // the keys.
    EXPECT_EQ(lines[0], R"({"time":"T","name":"Purchase","parameters":{"PurchaseID":"gems \"big\"","GemCost":40.5}})");
    EXPECT_EQ(lines[1], R"({"time":"T","name":"NewShipUnlock","parameters":{"ShipIndex":3}})");
    EXPECT_EQ(sink.Recent().size(), 2u);
}

TEST(JsonLinesAnalytics, TimesAreUtcToTheMillisecond) {
    EXPECT_TRUE(std::regex_match(JsonLinesAnalytics::UtcNow(), std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z)")));
}

TEST(JsonLinesAnalytics, ALineThatWouldPassTheLimitRotatesTheFileFirst) {
    test::TempDir dir;
    JsonLinesAnalytics sink(dir / "analytics.jsonl", 200, [] { return std::string("T"); });
    // A line here is 70 characters plus its line end, so two fit in 200 bytes and a third does
    // not. Events 2 and 4 each rotate first, leaving 2 and 3 in the rotated file and 4 and 5 in
    // the current one.
    for (int i = 0; i < 6; ++i) sink.LogEvent("WatchAd", {{"AdType", std::string("UFOBoost")}, {"n", int64_t(i)}});
    const auto current = Lines(dir / "analytics.jsonl"), old = Lines(sink.RotatedFile());
    EXPECT_EQ(sink.RotatedFile(), dir / "analytics.1.jsonl");
    ASSERT_FALSE(current.empty());
    ASSERT_FALSE(old.empty());
    EXPECT_LE(std::filesystem::file_size(dir / "analytics.jsonl"), 200u);
    EXPECT_LE(std::filesystem::file_size(sink.RotatedFile()), 200u);
    // The rotated file then the current one hold the newest events, in order, ending with the last.
    std::vector<int> order;
    for (const auto* file : {&old, &current})
        for (const std::string& line : *file) order.push_back(nlohmann::json::parse(line)["parameters"]["n"].get<int>());
    // Only an unbroken run is required, not a start at 0, since the second rotation replaces the
    // file that held events 0 and 1.
    for (size_t i = 1; i < order.size(); ++i) EXPECT_EQ(order[i], order[i - 1] + 1);
    EXPECT_EQ(order.back(), 5);
}

TEST(JsonLinesAnalytics, AFolderItCannotWriteIsReportedUnavailableAndLogsThrow) {
    test::TempDir dir;
    // The "missing" folder is not created here, so the file has nowhere to be opened.
    JsonLinesAnalytics sink(dir / "missing" / "analytics.jsonl");
    AnalyticsDependencyStatus status = AnalyticsDependencyStatus::Available;
    sink.CheckDependencies([&](AnalyticsDependencyStatus s) { status = s; });
    EXPECT_NE(status, AnalyticsDependencyStatus::Available);
    EXPECT_THROW(sink.LogEvent("Reset", {{"x", int64_t(1)}}), std::runtime_error);
}

}  // namespace
}  // namespace drift
