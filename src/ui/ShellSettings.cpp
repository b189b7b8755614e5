/*
 * Loads the feedback form's target and the outgoing links from JSON, checking each value as it is
 * read. Two local helpers carry the rules: one for addresses, which may be empty, and one for form
 * field names, which may not. The first value that breaks a rule ends the load through Fail.
 */
#include "ui/ShellSettings.h"

#include "platform/content/ContentReader.h"

namespace drift {

namespace {
// Searching backwards from position 0 can match only at the very start, so the rest of the text is
// not scanned.
bool Starts(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// Accepts bytes 33 to 126 except the double quote and the backslash. A letter outside ASCII is
// refused too, since its UTF-8 bytes are all 128 or more.
bool SafeCharacters(const std::string& address) {
    for (unsigned char c : address)
        if (c <= ' ' || c >= 127 || c == '"' || c == '\\') return false;
    return true;
}
}  // namespace

ShellSettings ShellSettings::LoadFile(const std::string& path) {
    const nlohmann::json file = ContentReader::LoadFile(path);
    ContentReader root = ContentReader::Root(file, path);
    ShellSettings s;
    const auto address = [](const ContentReader& r, const char* key, bool loopback) {
        std::string value = r.Text(key);
        // Empty means "not set" and skips both checks below.
        if (value.empty()) return value;
        if (!SafeCharacters(value)) r.Fail(key, "an address holds no blanks, quotes or control characters");
        const bool ok = Starts(value, "https://") ||
                        (loopback && (Starts(value, "http://127.0.0.1:") || Starts(value, "http://127.0.0.1/")));
        if (!ok) r.Fail(key, loopback ? "must be empty or an https:// address (http:// only to 127.0.0.1)"
                                      : "must be empty or an https:// address");
        return value;
    };
    // A field name has to be present in the text sense as well: an empty one is refused, so the
    // defaults in the struct are always overwritten by a real name.
    const auto field = [](const ContentReader& r, const char* key) {
        std::string value = r.Text(key);
        if (value.empty()) r.Fail(key, "must not be empty");
        return value;
    };
    ContentReader feedback = root.Object("feedback");
    s.formAddress = address(feedback, "formAddress", true);
    s.deviceField = field(feedback, "deviceField");
    s.ratingField = field(feedback, "ratingField");
    s.commentField = field(feedback, "commentField");
    feedback.Done();
    ContentReader links = root.Object("links");
    s.chatLink = address(links, "chat", false);
    s.messengerLink = address(links, "messenger", false);
    s.storeLink = address(links, "store", false);
    links.Done();
    root.Done();
    return s;
}

}  // namespace drift
