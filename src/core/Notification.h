#pragma once
// One reminder as a feature asks for it: a title, the messages one of which is picked at random each
// time it is scheduled, and the delay in seconds from scheduling.
#include <cstdint>
#include <string>
#include <vector>

namespace drift {

class ContentReader;

struct Notification {
    std::string title;
    std::vector<std::string> allMessages;
    int32_t seconds = 0;

    Notification() = default;
    Notification(std::string t, std::string m, int32_t s) : title(std::move(t)), allMessages{std::move(m)}, seconds(s) {}

    // {"title": ..., "messages": [...], "seconds": N}: a title and at least one message, both not
    // empty, and a delay of 1 second to 30 days.
    static Notification Read(const ContentReader& r);
    // The reminders of data/notifications.json ({"reminders": [...]}).
    static std::vector<Notification> LoadFile(const std::string& path);
};

}  // namespace drift
