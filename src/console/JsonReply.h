#pragma once
// The console's replies: one JSON object per command, printed on one line, "ok" first:
//   {"ok":true,...}   {"ok":false,"error":"..."}
// Numbers print as the shortest text that reads back to the same double. JSON has no NaN or
// infinities, so those print as the strings "NaN", "Infinity" and "-Infinity" (the same words the
// console reads as numbers). Text that is not valid UTF-8 prints with U+FFFD in place of bad bytes.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace drift {

class JsonReply {
public:
    // {"ok":true} plus the fields of an object (fields must be an object or null).
    static nlohmann::json Ok(nlohmann::json fields = nullptr);
    static nlohmann::json Error(std::string_view message);

    // The reply as one line, without the newline.
    static std::string Line(const nlohmann::json& reply);

    // A copy with every non-finite number replaced by its string form.
    static nlohmann::json Finite(const nlohmann::json& value);
    // A double as a JSON value: a number, or "NaN"/"Infinity"/"-Infinity".
    static nlohmann::json Number(double v);
    // A float by its shortest float text (0.1f gives 0.1, not 0.10000000149011612).
    static nlohmann::json Number(float v);
};

}  // namespace drift
