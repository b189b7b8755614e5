/*
 * Reads the dialog's six texts through one helper that refuses an empty value, so a returned
 * object has every text filled.
 */
#include "rewards/OfflineEarningsTexts.h"

#include "platform/content/ContentReader.h"

namespace drift {

OfflineEarningsTexts OfflineEarningsTexts::LoadFile(const std::string& path) {
    const nlohmann::json file = ContentReader::LoadFile(path);  // the reader points into it
    ContentReader root = ContentReader::Root(file, path);
    OfflineEarningsTexts t;
    const auto text = [&root](const char* key) {
        std::string value = root.Text(key);
        if (value.empty()) root.Fail(key, "must not be empty");
        return value;
    };
    t.title = text("title");
    t.adReadyText = text("adReadyText");
    t.adUnavailableText = text("adUnavailableText");
    t.adWatchedText = text("adWatchedText");
    t.doubleCaption = text("doubleCaption");
    t.collectCaption = text("collectCaption");
    // Comes after all the reads, since a key not read by then counts as unknown and fails the
    // load.
    root.Done();
    return t;
}

}  // namespace drift
