#pragma once
// The saved text of one ship type: stock, level and copies bought as decimal integers joined by ", "
// ("3, 12, 5"). Reading splits on ","; a field that is not a 32-bit integer (blanks around it allowed)
// reads as 0, extra fields are ignored, and fewer than three fields is an error.
#include <optional>
#include <string>
#include <vector>

#include "fleet/Ship.h"

namespace drift {

class ShipRecord {
public:
    static std::string Write(const Ship& ship);
    // Throws SaveFormatError naming the tag when the text has fewer than three fields; the ship is
    // then left as it was. Returns what could not be read (each such field read as 0).
    static std::vector<std::string> Read(Ship& ship, const std::string& text, const std::string& tag);
    // A whole 32-bit integer with optional sign and surrounding blanks, else nothing.
    static std::optional<int32_t> ParseInt(const std::string& field);
};

}  // namespace drift
