#include "platform/content/ContentJsonParser.h"

#include <cctype>
#include <vector>

#include "platform/content/ContentReader.h"

namespace drift {

namespace {

using json = nlohmann::json;

// Builds the document as nlohmann's own parser would, and knows at every event where it is.
class PathTrackingBuilder : public nlohmann::json_sax<json> {
public:
    json root;
    std::string problem;  // set by parse_error

    // "/ships/3/baseCost" for the value being read; "/" at the top.
    std::string Path() const {
        std::string path;
        for (const Level& level : stack_) path += level.name;
        if (!stack_.empty()) path += Next(stack_.back());
        return path.empty() ? "/" : path;
    }

    bool null() override { return Add(nullptr); }
    bool boolean(bool v) override { return Add(v); }
    bool number_integer(number_integer_t v) override { return Add(v); }
    bool number_unsigned(number_unsigned_t v) override { return Add(v); }
    bool number_float(number_float_t v, const string_t&) override { return Add(v); }
    bool string(string_t& v) override { return Add(v); }
    bool binary(binary_t& v) override { return Add(json::binary(v)); }
    bool start_object(std::size_t) override { return Open(json::object()); }
    bool key(string_t& k) override {
        stack_.back().key = k;
        stack_.back().haveKey = true;
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(json::array()); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t position, const std::string& lastToken, const nlohmann::detail::exception& e) override {
        if (e.id == 406)  // nlohmann's "number overflow": the number is the last token read
            problem = "the number " + lastToken + " is too large to read";
        else
            problem = "not valid JSON at byte " + std::to_string(position) + ": " + Describe(e.what());
        return false;
    }

private:
    struct Level {
        json* container;
        std::string name;  // "/key" or "/index" this container sits at; empty for the document
        std::string key;   // an object's key whose value comes next
        bool haveKey = false;
    };

    // The path segment of the value the level reads next.
    static std::string Next(const Level& level) {
        if (level.container->is_array()) return "/" + std::to_string(level.container->size());
        return level.haveKey ? "/" + level.key : "";
    }
    // "[json.exception.parse_error.101] parse error at line 1, column 5: ..." without its tag.
    static std::string Describe(const std::string& what) {
        const size_t close = what.find("] ");
        return close == std::string::npos ? what : what.substr(close + 2);
    }

    json* Place(json value) {
        if (stack_.empty()) {
            root = std::move(value);
            return &root;
        }
        Level& top = stack_.back();
        if (top.container->is_array()) {
            top.container->push_back(std::move(value));
            return &top.container->back();
        }
        json& slot = (*top.container)[top.key];
        slot = std::move(value);
        top.haveKey = false;
        return &slot;
    }
    bool Add(json value) {
        Place(std::move(value));
        return true;
    }
    bool Open(json container) {
        const std::string name = stack_.empty() ? "" : Next(stack_.back());
        json* placed = Place(std::move(container));
        stack_.push_back({placed, name, "", false});
        return true;
    }
    bool Close() {
        stack_.pop_back();
        return true;
    }

    std::vector<Level> stack_;
};

}  // namespace

json ContentJsonParser::Parse(const std::string& text, const std::string& file) {
    PathTrackingBuilder builder;
    if (!json::sax_parse(text, &builder)) throw ContentError(file + ": " + builder.Path() + ": " + builder.problem);
    return std::move(builder.root);
}

}  // namespace drift
