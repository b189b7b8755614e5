/*
 * Turns a JSON file into the splash and feedback texts, giving up at the first problem. The loader
 * takes the tips from the root reader and the other texts from its nested feedback reader, then
 * closes the inner reader before the outer one.
 */
#include "ui/OptionsTexts.h"

#include "platform/content/ContentReader.h"

namespace drift {

OptionsTexts OptionsTexts::LoadFile(const std::string& path) {
    const nlohmann::json file = ContentReader::LoadFile(path);
    ContentReader root = ContentReader::Root(file, path);
    OptionsTexts t;
    t.splashMessages = root.Texts("splashMessages");
    if (t.splashMessages.empty()) root.Fail("splashMessages", "must hold at least one tip");
    // The index goes into the reported path, so an empty third tip is named as splashMessages/2.
    for (size_t i = 0; i < t.splashMessages.size(); ++i)
        if (t.splashMessages[i].empty()) root.Fail("splashMessages/" + std::to_string(i), "must not be empty");
    ContentReader feedback = root.Object("feedback");
    const auto text = [&feedback](const char* key) {
        std::string value = feedback.Text(key);
        if (value.empty()) feedback.Fail(key, "must not be empty");
        return value;
    };
    t.feedbackInvite = text("invite");
    t.noAddress = text("noAddress");
    t.offline = text("offline");
    t.sent = text("sent");
    t.notDelivered = text("notDelivered");
    t.highPraise = text("highPraise");
    feedback.Done();
    root.Done();
    return t;
}

}  // namespace drift
