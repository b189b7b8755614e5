/*
 * Reads a tag along three paths: a missing tag quietly gives def, a damaged value gives def and a
 * report, and good text gives the parsed date-time.
 */
#include "rewards/SavedDateTag.h"

#include <optional>
#include <stdexcept>

#include "core/SavedTime.h"

namespace drift {

DateTime SavedDateTag::Read(const SaveDataWrapper& data, const std::string& tag, DateTime def,
                            const std::string& readAs) {
    const SaveValue* saved = data.Find(tag);
    if (!saved) return def;
    const std::string* text = std::get_if<std::string>(saved);
    if (!text) {
        data.ReportDamage(tag, std::string("expected a date-time text, got ") + SaveDataWrapper::KindName(*saved) +
                                   "; read as " + readAs);
        return def;
    }
    // Parse throws on bad text; the catch leaves parsed empty, so control falls through to the
    // report.
    std::optional<DateTime> parsed;
    try {
        parsed = SavedTime::Parse(*text);
    } catch (const std::invalid_argument&) {
    }
    if (parsed) return *parsed;
    data.ReportDamage(tag, "the date-time \"" + *text + "\" cannot be read; read as " + readAs);
    return def;
}

}  // namespace drift
