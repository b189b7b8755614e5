/*
 * Checks how reminder definitions are read from JSON, first with small files written for the
 * purpose and then with the game's own content. ErrorOf() turns a load into its error text, so
 * that each bad file can be matched against the place and problem it should report.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "core/Notification.h"
#include "platform/content/ContentReader.h"
#include "scene/SceneContent.h"
#include "support/TempDir.h"

namespace drift {
namespace {

// Returns the loader's message, or an empty string when the file was accepted. Any exception other
// than ContentError passes through and fails the test.
std::string ErrorOf(const std::string& text) {
    test::TempDir dir;
    const std::string path = (dir / "notifications.json").string();
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before LoadFile opens it.
    std::ofstream(path) << text;
    try {
        Notification::LoadFile(path);
    } catch (const ContentError& e) {
        return e.what();
    }
    return "";
}

// A bad reminder file names the file, the path and the problem.
TEST(Notification, BadReminderFilesNameWhatIsWrong) {
    struct Case {
        const char* json;
        const char* error;
    };
    // 2592001 seconds is one more than thirty days (30 × 86400). Unknown keys are errors too, so a
    // misspelt "reminder" is reported instead of giving an empty list.
    const Case cases[] = {
        {R"({"reminders": [{"title": "T", "messages": ["m"], "seconds": 0}]})", "/reminders/0/seconds: must be 1 to"},
        {R"({"reminders": [{"title": "T", "messages": ["m"], "seconds": 2592001}]})", "/reminders/0/seconds: must be 1 to"},
        {R"({"reminders": [{"title": "", "messages": ["m"], "seconds": 5}]})", "/reminders/0/title: must not be empty"},
        {R"({"reminders": [{"title": "T", "messages": [], "seconds": 5}]})", "/reminders/0/messages: needs at least one"},
        {R"({"reminders": [{"title": "T", "messages": ["a", ""], "seconds": 5}]})", "/reminders/0/messages/1: must not be empty"},
        {R"({"reminders": [{"title": "T", "messages": ["m"], "seconds": 5, "icon": "x"}]})", "icon"},
        {R"({"reminders": [{"title": "T", "messages": "m", "seconds": 5}]})", "/reminders/0/messages"},
        {R"({"reminder": []})", "reminder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const std::string error = ErrorOf(c.json);
        EXPECT_NE(error.find("notifications.json"), std::string::npos) << error;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
    // The counterpart to the table: a valid file yields no error.
    EXPECT_EQ(ErrorOf(R"({"reminders": [{"title": "T", "messages": ["m"], "seconds": 60}]})"), "");
}

TEST(Notification, TheGamesRemindersAreReadWithTheRestOfTheContent) {
    const SceneContent content = SceneContent::Load(SceneContent::DefaultDataDir());
    ASSERT_GE(content.reminders.size(), 1u);
    for (const Notification& n : content.reminders) {
        EXPECT_FALSE(n.title.empty());
        EXPECT_FALSE(n.allMessages.empty());
        EXPECT_GE(n.seconds, 3600) << n.title;  // a reminder sooner than an hour nags
    }
}

}  // namespace
}  // namespace drift
