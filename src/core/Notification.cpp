/*
 * Builds reminders from JSON. LoadFile hands each entry of the file's array to Read, which takes
 * all the fields first and then reports bad values through the reader's Fail.
 */
#include "core/Notification.h"

#include "platform/content/ContentReader.h"

namespace drift {

namespace {
// Read's range message spells this limit out as 2592000, so change both together.
constexpr int32_t kMostSeconds = 30 * 24 * 3600;
}

Notification Notification::Read(const ContentReader& r) {
    Notification n;
    n.title = r.Text("title");
    n.allMessages = r.Texts("messages");
    n.seconds = r.Int("seconds");
    if (n.title.empty()) r.Fail("title", "must not be empty");
    if (n.allMessages.empty()) r.Fail("messages", "needs at least one message");
    // The index goes into the path: an empty second message is reported at messages/1.
    for (size_t i = 0; i < n.allMessages.size(); ++i)
        if (n.allMessages[i].empty()) r.Fail("messages/" + std::to_string(i), "must not be empty");
    if (n.seconds < 1 || n.seconds > kMostSeconds) r.Fail("seconds", "must be 1 to 2592000 (30 days)");
    r.Done();
    return n;
}

std::vector<Notification> Notification::LoadFile(const std::string& path) {
    const nlohmann::json file = ContentReader::LoadFile(path);
    ContentReader root = ContentReader::Root(file, path);
    std::vector<Notification> out;
    for (const ContentReader& r : root.Array("reminders")) out.push_back(Read(r));
    root.Done();
    return out;
}

}  // namespace drift
