#pragma once
// data/codes.json: the redeem codes and their actions, and the three error messages (NoCode,
// InvalidCode, CodeUsed). Read strictly: unknown keys, wrong types, a code that is empty, holds ","
// (the saved list of used codes is joined by ","), or cannot be typed into the code field (a line
// break, more characters than it takes), a repeated code, or a code without actions fail with the
// file and JSON path.
#include <array>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "rewards/CheatCode.h"

namespace drift {

struct CheatCodeCatalogue {
    std::vector<CheatCode> codes;
    std::array<std::string, 4> errorMessages;  // by CheatCodes::CodeError; NoError's empty

    static CheatCodeCatalogue FromJson(const nlohmann::json& root, const std::string& file);
    static CheatCodeCatalogue LoadFile(const std::string& path);
};

}  // namespace drift
