#pragma once
// Parses the text of a content file into JSON while keeping the JSON path of the value being read,
// so that a syntax error or a number too large for a double (1e400) names the file and the path:
//   data/ships.json: /ships/3/baseCost: the number 1e400 is too large to read
#include <string>

#include <nlohmann/json.hpp>

namespace drift {

class ContentJsonParser {
public:
    // Throws ContentError naming file, the JSON path where reading stopped, and the problem.
    static nlohmann::json Parse(const std::string& text, const std::string& file);
};

}  // namespace drift
