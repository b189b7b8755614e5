/*
 * Builds reply objects and prints them on one line. Line first passes the reply through Finite,
 * which rebuilds arrays and objects recursively, so non-finite numbers are turned into words at
 * any depth.
 */
#include "console/JsonReply.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace drift {

using nlohmann::json;

json JsonReply::Ok(json fields) {
    json reply = json::object();
    reply["ok"] = true;
    if (fields.is_null()) return reply;
    if (!fields.is_object()) throw std::invalid_argument("JsonReply::Ok takes an object of fields");
    // An "ok" among the fields is dropped, so it cannot turn a success into something else.
    for (auto& [key, value] : fields.items())
        if (key != "ok") reply[key] = value;
    return reply;
}

json JsonReply::Error(std::string_view message) {
    return json{{"ok", false}, {"error", std::string(message)}};
}

json JsonReply::Number(double v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    return v;
}

json JsonReply::Number(float v) {
    if (!std::isfinite(v)) return Number(double(v));
    // Widening 0.1f directly would keep its float error; printing it as "0.1" and reading that
    // back as a double does not.
    char buf[32];
    auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, v);
    double d = 0;
    std::from_chars(buf, ptr, d);
    return d;
}

json JsonReply::Finite(const json& value) {
    if (value.is_number_float()) return Number(value.get<double>());
    if (value.is_array()) {
        json out = json::array();
        for (auto& v : value) out.push_back(Finite(v));
        return out;
    }
    if (value.is_object()) {
        json out = json::object();
        for (auto& [k, v] : value.items()) out[k] = Finite(v);
        return out;
    }
    return value;
}

std::string JsonReply::Line(const json& reply) {
    // The library's default handler throws on invalid UTF-8; replace keeps the reply printable.
    auto dump = [](const json& j) { return j.dump(-1, ' ', false, json::error_handler_t::replace); };
    json safe = Finite(reply);
    if (!safe.is_object() || !safe.contains("ok")) return dump(safe);
    std::string line = "{\"ok\":" + dump(safe["ok"]);
    // The json object keeps its keys sorted, so "ok" is written by hand first: {"a":1,"ok":true}
    // prints as {"ok":true,"a":1}. Keys are dumped as JSON strings to get their escapes.
    for (auto& [key, value] : safe.items()) {
        if (key == "ok") continue;
        line += "," + dump(json(key)) + ":" + dump(value);
    }
    return line + "}";
}

}  // namespace drift
