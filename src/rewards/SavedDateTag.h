#pragma once
// Reading a date-time tag in the saved text form: the tag's value, or def when the tag is missing.
// A value that is no text, or text that is no date-time, gives def with a "Damaged save" report
// naming the tag and what was read instead (readAs).
#include <string>

#include "core/SaveDataWrapper.h"
#include "platform/services/DateTime.h"

namespace drift {

class SavedDateTag {
public:
    static DateTime Read(const SaveDataWrapper& data, const std::string& tag, DateTime def, const std::string& readAs);
};

}  // namespace drift
