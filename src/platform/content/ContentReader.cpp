/*
 * Turns a JSON document into typed values and stops at the first problem with a ContentError that
 * says where it is. The typed getters go through Get, which notes the key as read, and then check
 * the kind of value before converting it. Object and Array hand out child readers with a longer
 * path and their own record of read keys. Done compares that record with the object, so it must
 * come after the other reads, once for each reader.
 */
#include "platform/content/ContentReader.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

#include "platform/content/ContentJsonParser.h"

namespace drift {

namespace {
const char* KindName(const nlohmann::json& v) {
    switch (v.type()) {
        case nlohmann::json::value_t::null: return "null";
        case nlohmann::json::value_t::boolean: return "a boolean";
        case nlohmann::json::value_t::string: return "a string";
        case nlohmann::json::value_t::array: return "an array";
        case nlohmann::json::value_t::object: return "an object";
        // Signed, unsigned and floating values are separate kinds in the library; all three land
        // here.
        default: return "a number";
    }
}

// A whole number of the document as an int, when it fits one.
bool FitsInt(const nlohmann::json& v) {
    // Unsigned values are tested first because one above the int64_t range would wrap in the
    // signed read below: 18446744073709551615 would turn into -1 and pass as an int.
    if (v.is_number_unsigned()) return v.get<uint64_t>() <= uint64_t(std::numeric_limits<int>::max());
    const int64_t n = v.get<int64_t>();
    return n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max();
}

std::string TooLarge(const nlohmann::json& v) {
    return "the whole number " + v.dump() + " is too large to read (it must be from " +
           std::to_string(std::numeric_limits<int>::min()) + " to " + std::to_string(std::numeric_limits<int>::max()) + ")";
}
}  // namespace

nlohmann::json ContentReader::LoadFile(const std::string& path) {
    // Binary mode keeps the bytes unchanged, so the byte position in a syntax error matches the
    // file.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ContentError(path + ": cannot open the file");
    std::stringstream ss;
    ss << in.rdbuf();
    return Parse(ss.str(), path);
}

nlohmann::json ContentReader::Parse(const std::string& text, const std::string& file) {
    return ContentJsonParser::Parse(text, file);
}

// Keeps a pointer to the JSON, not a copy, so the document must outlive this reader and the child
// readers made from it.
ContentReader::ContentReader(const nlohmann::json& j, std::string file, std::string path)
    : j_(&j), file_(std::move(file)), path_(std::move(path)) {
    if (!j.is_object()) throw ContentError(file_ + ": " + (path_.empty() ? "/" : path_) + ": expected an object, got " + KindName(j));
}

void ContentReader::Fail(const std::string& key, const std::string& problem) const {
    // The key may itself be a path: "offset/1" in the object at /ships/3 is reported as
    // /ships/3/offset/1.
    std::string where = key.empty() ? (path_.empty() ? "/" : path_) : PathOf(key);
    throw ContentError(file_ + ": " + where + ": " + problem);
}

// Does not mark the key as read, so a key that is only tested here still fails Done. A key holding
// null counts as present, so an optional getter then reports a wrong type instead of giving its
// default.
bool ContentReader::Has(const std::string& key) const { return j_->contains(key); }

const nlohmann::json& ContentReader::Get(const std::string& key) const {
    auto it = j_->find(key);
    if (it == j_->end()) Fail(key, "missing");
    // Marked before the caller checks the type. The set is mutable because the getters are const.
    read_.insert(key);
    return *it;
}

double ContentReader::Number(const std::string& key) const {
    const auto& v = Get(key);
    // Whole numbers pass too, so 5 reads as 5.0.
    if (!v.is_number()) Fail(key, std::string("expected a number, got ") + KindName(v));
    return v.get<double>();
}

float ContentReader::ToFloat(const std::string& key, double value) const {
    // Checked before the cast, since converting a finite double outside the float range is
    // undefined behaviour. 1e39 is refused, while 0.1 is simply rounded to the nearest float.
    if (std::isfinite(value) && std::fabs(value) > double(std::numeric_limits<float>::max())) {
        std::ostringstream text;
        text << value;
        Fail(key, "the number " + text.str() + " is too large to read into a single-precision value (at most about 3.4e38)");
    }
    return float(value);
}

float ContentReader::Float(const std::string& key) const { return ToFloat(key, Number(key)); }

int ContentReader::Int(const std::string& key) const {
    const auto& v = Get(key);
    // The way the number is written counts: 3 is accepted, but 3.0 is parsed as a floating value
    // and refused.
    if (!v.is_number_integer()) Fail(key, std::string("expected a whole number, got ") + KindName(v));
    if (!FitsInt(v)) Fail(key, TooLarge(v));
    return v.get<int>();
}

bool ContentReader::Bool(const std::string& key) const {
    const auto& v = Get(key);
    if (!v.is_boolean()) Fail(key, std::string("expected true or false, got ") + KindName(v));
    return v.get<bool>();
}

std::string ContentReader::Text(const std::string& key) const {
    const auto& v = Get(key);
    if (!v.is_string()) Fail(key, std::string("expected a string, got ") + KindName(v));
    return v.get<std::string>();
}

Vec3 ContentReader::Vector(const std::string& key) const {
    std::vector<double> n = Numbers(key);
    if (n.size() != 2 && n.size() != 3) Fail(key, "expected [x, y] or [x, y, z]");
    // Adds the position to the key, so a component that is too large is reported at its own index.
    auto at = [&](size_t i) { return ToFloat(key + "/" + std::to_string(i), n[i]); };
    // A two-number vector gets z = 0.
    return {at(0), at(1), n.size() == 3 ? at(2) : 0.0f};
}

Color ContentReader::Colour(const std::string& key) const {
    std::string t = Text(key);
    Color c;
    if (!Color::FromHex(t.c_str(), c)) Fail(key, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got \"" + t + "\"");
    return c;
}

std::vector<double> ContentReader::Numbers(const std::string& key) const {
    const auto& v = Get(key);
    if (!v.is_array()) Fail(key, std::string("expected an array of numbers, got ") + KindName(v));
    std::vector<double> out;
    for (size_t i = 0; i < v.size(); ++i) {
        // Each entry is checked on its own so that the error names its index. An empty array
        // passes and gives an empty list.
        if (!v[i].is_number()) Fail(key + "/" + std::to_string(i), std::string("expected a number, got ") + KindName(v[i]));
        out.push_back(v[i].get<double>());
    }
    return out;
}

std::vector<int> ContentReader::Ints(const std::string& key) const {
    const auto& v = Get(key);
    if (!v.is_array()) Fail(key, std::string("expected an array of whole numbers, got ") + KindName(v));
    std::vector<int> out;
    for (size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_number_integer())
            Fail(key + "/" + std::to_string(i), std::string("expected a whole number, got ") + KindName(v[i]));
        // The range is checked before get, which would otherwise narrow a large value to int
        // without an error.
        if (!FitsInt(v[i])) Fail(key + "/" + std::to_string(i), TooLarge(v[i]));
        out.push_back(v[i].get<int>());
    }
    return out;
}

std::vector<std::string> ContentReader::Texts(const std::string& key) const {
    const auto& v = Get(key);
    if (!v.is_array()) Fail(key, std::string("expected an array of strings, got ") + KindName(v));
    std::vector<std::string> out;
    for (size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_string()) Fail(key + "/" + std::to_string(i), std::string("expected a string, got ") + KindName(v[i]));
        out.push_back(v[i].get<std::string>());
    }
    return out;
}

ContentReader ContentReader::Object(const std::string& key) const {
    const auto& v = Get(key);
    if (!v.is_object()) Fail(key, std::string("expected an object, got ") + KindName(v));
    // Reading the child marks only its key in this reader. Unknown keys inside the child are found
    // only by calling Done on the returned reader.
    return ContentReader(v, file_, PathOf(key));
}

std::vector<ContentReader> ContentReader::Array(const std::string& key) const {
    const auto& v = Get(key);
    if (!v.is_array()) Fail(key, std::string("expected an array, got ") + KindName(v));
    std::vector<ContentReader> out;
    for (size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_object()) Fail(key + "/" + std::to_string(i), std::string("expected an object, got ") + KindName(v[i]));
        // The path carries the index, so an error in the fourth entry of "ships" starts with
        // /ships/3.
        out.push_back(ContentReader(v[i], file_, PathOf(key) + "/" + std::to_string(i)));
    }
    return out;
}

void ContentReader::Done() const {
    // Looks at this object's own keys and throws at the first one not read. The library keeps
    // object keys sorted by default, so that is the first in sort order, not in file order.
    for (auto it = j_->begin(); it != j_->end(); ++it)
        if (!read_.count(it.key())) Fail(it.key(), "unknown key");
}

}  // namespace drift
